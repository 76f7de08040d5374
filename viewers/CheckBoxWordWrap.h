/*
 * Declares a check box whose text lives in a child label, so text() and setText() here hide the
 * button's own versions and work on that label.
 */
#pragma once

#include <QCheckBox>

class QHBoxLayout;
class QLabel;

// A check box whose text wraps over several lines; clicking the text toggles the box.
class CheckBoxWordWrap : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(bool wordwrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit CheckBoxWordWrap(QWidget *parent = nullptr);
    explicit CheckBoxWordWrap(const QString &text, QWidget *parent = nullptr);

    bool wordWrap() const;
    void setWordWrap(bool on);
    QString text() const;
    void setText(const QString &text);
    QLabel *label() const { return textLabel; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void labelIsClicked();

private:
    void setUp(const QString &text);

    // In pixels. The default initialiser sets it before a constructor body calls setUp, which
    // already needs it.
    int indicatorGap = 5;
    QHBoxLayout *hLayout = nullptr;
    QLabel *textLabel = nullptr;
};
