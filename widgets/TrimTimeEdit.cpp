#include "widgets/TrimTimeEdit.h"

#include <QLineEdit>

#include <algorithm>

TrimTimeEdit::TrimTimeEdit(QWidget *parent)
    : QTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("hh:mm:ss.z"));
    setKeyboardTracking(false);
    // The edit's own range is the whole day, so that no digit is refused while it is typed.
    setTimeRange(QTime(0, 0), QTime(23, 59, 59, 999));
}

void TrimTimeEdit::setLimits(int minimumMs, int maximumMs)
{
    m_minimum = std::max(0, minimumMs);
    m_maximum = std::max(m_minimum, maximumMs);
    update();
}

void TrimTimeEdit::stepBy(int steps)
{
    int unit = 100;
    switch (currentSection()) {
    case HourSection:
        unit = 3600 * 1000;
        break;
    case MinuteSection:
        unit = 60 * 1000;
        break;
    case SecondSection:
        unit = 1000;
        break;
    default:
        break;
    }
    const int now = time().msecsSinceStartOfDay();
    const qint64 target = std::clamp<qint64>(qint64(now) + qint64(steps) * unit, m_minimum, m_maximum);
    if (target == now)
        return;
    const Section section = currentSection();
    setTime(QTime::fromMSecsSinceStartOfDay(int(target)));
    setCurrentSection(section);
    // The text now shows the new time: no later commit of the old text.
    lineEdit()->setModified(false);
}

QAbstractSpinBox::StepEnabled TrimTimeEdit::stepEnabled() const
{
    const int now = time().msecsSinceStartOfDay();
    StepEnabled enabled = StepNone;
    if (now < m_maximum)
        enabled |= StepUpEnabled;
    if (now > m_minimum)
        enabled |= StepDownEnabled;
    return enabled;
}
