#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

// Paints the brightness histogram of a picture: 256 columns in light grey on a background colour,
// the fullest bin reaching the top.
class QHistogramWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QHistogramWidget(QWidget *parent = nullptr);

    // A null image empties the histogram; any other picture is measured at a width of 256.
    void setImage(const QImage &image);
    void setBackgroundColor(const QColor &color);

    // Each bin as the share of the fullest bin (0..1); empty without a picture.
    QList<double> histogram() const { return bins; }
    QColor backgroundColor() const { return background; }

    // The bins of a picture as counts (pixels with alpha below 128 skipped), without scaling.
    static QList<double> countBins(const QImage &image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> bins;
    QColor background;
};
