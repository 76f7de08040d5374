#pragma once

#include "widgets/FloatingWidget.h"

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// A floating widget anchored to one of nine places of its container, with margins, that can
// fade out when hidden. Anchors: 0 left, 1 right, 2 bottom centre, 3 top centre, 4 top left,
// 5 top right, 6 bottom left, 7 bottom right, 8 centre (all centred on the other axis where
// that applies); any other value is the top-left corner without margins.
class OverlayWidget : public FloatingWidget
{
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)
public:
    explicit OverlayWidget(QWidget *parent);

    void setHorizontalMargin(int margin);
    int horizontalMargin() const { return hMargin; }
    void setVerticalMargin(int margin);
    int verticalMargin() const { return vMargin; }
    void setPosition(int position);
    int position() const { return anchor; }
    void setFadeOnHide(bool on) { fadeOnHide = on; }
    void setFadeDuration(int ms);

    void reposition() override;

    // Top-left corner of a widget of the given size at an anchor of a container.
    static QPoint anchoredPosition(int position, QSize container, QSize widget, int hMargin,
                                   int vMargin);

public slots:
    void show();
    void hide();
    void hideAnimated();

private slots:
    void setOpacity(double opacity);
    double opacity();

private:
    QGraphicsOpacityEffect *effect = nullptr;
    int hMargin = 5;
    int vMargin = 35;
    bool fadeOnHide = false;
    QPropertyAnimation *fade = nullptr;
    int anchor = 4;
};
