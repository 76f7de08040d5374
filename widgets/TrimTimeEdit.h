#pragma once

#include <QTimeEdit>

// A time edit of the trim range, to the tenth of a second ("hh:mm:ss.z"). Its limits are its
// own: any time can be typed (a value counts on Enter or when the edit is left, and the owner
// puts it within the limits), and the arrows step the section under the cursor with carries
// between the sections (00:01:00.0 down a second is 00:00:59.0), stopping at the limits.
class TrimTimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    explicit TrimTimeEdit(QWidget *parent = nullptr);

    // In milliseconds from 00:00:00.
    void setLimits(int minimumMs, int maximumMs);
    int minimumMs() const { return m_minimum; }
    int maximumMs() const { return m_maximum; }

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int m_minimum = 0;
    int m_maximum = 0;
};
