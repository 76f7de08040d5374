/*
 * Puts a word-wrapping label on top of an empty QCheckBox, so the button draws the indicator and
 * the label draws the text. Both constructors go through setUp. A mouse release on the label is
 * caught by the event filter and flips the check state, while text and wrap settings are passed on
 * to the label.
 */
#include "viewers/CheckBoxWordWrap.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

CheckBoxWordWrap::CheckBoxWordWrap(QWidget *parent)
    : QCheckBox(parent)
{
    setUp(QString());
}

CheckBoxWordWrap::CheckBoxWordWrap(const QString &text, QWidget *parent)
    : QCheckBox(parent)
{
    setUp(text);
}

void CheckBoxWordWrap::setUp(const QString &text)
{
    hLayout = new QHBoxLayout(this);
    hLayout->setContentsMargins(0, 0, 0, 0);
    textLabel = new QLabel(text, this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Starts the text to the right of the indicator: one 16 pixels wide gives an indent of 21.
    textLabel->setIndent(style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this) + indicatorGap);
    textLabel->setWordWrap(true);
    hLayout->addWidget(textLabel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // The label reports a click (a mouse release on it) to the box.
    textLabel->installEventFilter(this);
}

bool CheckBoxWordWrap::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == textLabel && event->type() == QEvent::MouseButtonRelease) {
        labelIsClicked();
        // Returning true ends the release here, so the label does not handle it as well.
        return true;
    }
    return QCheckBox::eventFilter(watched, event);
}

bool CheckBoxWordWrap::wordWrap() const { return textLabel->wordWrap(); }
void CheckBoxWordWrap::setWordWrap(bool on) { textLabel->setWordWrap(on); }
QString CheckBoxWordWrap::text() const { return textLabel->text(); }
void CheckBoxWordWrap::setText(const QString &text) { textLabel->setText(text); }

void CheckBoxWordWrap::labelIsClicked()
{
    setChecked(!isChecked());
}

QSize CheckBoxWordWrap::sizeHint() const
{
    // The width comes from the layout, the height from the text wrapped at the label's present
    // width.
    const QSize base = QWidget::sizeHint();
    const QRect area = textLabel->rect().adjusted(textLabel->indent() + indicatorGap, 0, 0, 0);
    const QRect text = textLabel->fontMetrics().boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter,
                                                             textLabel->text());
    return QSize(base.width(), text.height());
}

void CheckBoxWordWrap::resizeEvent(QResizeEvent *event)
{
    QCheckBox::resizeEvent(event);
    // A new width can change the number of lines, so the parent layout must ask for sizeHint
    // again.
    updateGeometry();
}
