#include "widgets/QToast.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

QToast::QToast(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(parent ? Qt::FramelessWindowHint : (Qt::Tool | Qt::FramelessWindowHint));
    setAttribute(Qt::WA_AlwaysStackOnTop);
    setAttribute(Qt::WA_TranslucentBackground);

    auto *effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0);
    setGraphicsEffect(effect);

    hideAnimation = new QPropertyAnimation(effect, "opacity");
    hideAnimation->setEasingCurve(QEasingCurve::Linear);
    hideAnimation->setDuration(1000);
    hideAnimation->setEndValue(0.0);
    showAnimation = new QPropertyAnimation(effect, "opacity");
    showAnimation->setEasingCurve(QEasingCurve::Linear);
    showAnimation->setDuration(200);
    showAnimation->setEndValue(1.0);
    connect(hideAnimation, &QPropertyAnimation::finished, this, &QToast::hide);
}

QToast::~QToast()
{
    hideAnimation->stop();
    showAnimation->stop();
    hideAnimation->deleteLater();
    showAnimation->deleteLater();
    if (content) {
        content->setParent(nullptr);
        content->deleteLater();
    }
}

void QToast::setContentWidget(QWidget *widget)
{
    if (!widget)
        return;
    if (content) {
        content->setParent(nullptr);
        content->deleteLater();
    }
    content = widget;
    if (!layout()) {
        auto *box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
    }
    layout()->addWidget(widget);
}

void QToast::setRelativePosition(double x, double y)
{
    auto clampRelative = [](double v) { return v < 0 ? -1.0 : (v > 1 ? 1.0 : v); };
    relX = clampRelative(x);
    relY = clampRelative(y);
}

void QToast::startHideTimer()
{
    if (duration <= 0)
        return;
    if (animatedHide)
        QTimer::singleShot(duration, this, &QToast::StartHideAnimation);
    else
        QTimer::singleShot(duration, this, &QToast::hide);
}

void QToast::StartShowAnimation()
{
    setVisible(true);
    showAnimation->start();
}

void QToast::StartHideAnimation()
{
    hideAnimation->start();
}

void QToast::place()
{
    if (relX == -1 || relY == -1)
        return;
    QSize reference;
    if (parentWidget())
        reference = parentWidget()->size();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        reference = screen->size();
    move(int(reference.width() * relX - width() * 0.5),
         int(reference.height() * relY - height() * 0.5));
}

void QToast::showEvent(QShowEvent *event)
{
    place();
    QDialog::showEvent(event);
    startHideTimer();
}

void QToast::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (deleteOnHide)
        deleteLater();
}

void showToast(const QString &text, int milliseconds, double relativeX, double relativeY,
               QWidget *parent)
{
    QFont font;
    font.setPixelSize(13);

    auto *label = new QLabel;
    label->setFrameStyle(QFrame::Panel);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setFont(font);
    label->setWordWrap(true);
    label->setText(text);
    label->setStyleSheet(QStringLiteral("background-color:rgba(89, 89, 89,128);border:1px solid "
                                        "rgb(0, 0, 0);border-radius:3px;color:white;"));

    auto *toast = new QToast(parent);
    const QFontMetrics metrics(font);
    // Wrap a long text inside the parent instead of running past its edges.
    QSize room = label->maximumSize();
    if (parent && parent->width() > 80)
        room.setWidth(parent->width() - 40);
    const QRect bounds = metrics.boundingRect(QRect(QPoint(0, 0), room),
                                              Qt::AlignCenter | Qt::TextWordWrap, text);
    toast->resize(bounds.width() + metrics.horizontalAdvance(QLatin1Char('A')) + 10,
                  bounds.height() + 10);
    toast->setContentWidget(label);
    toast->setDuration(milliseconds);
    toast->setDeleteOnHide(true);
    toast->setRelativePosition(relativeX, relativeY);
    toast->StartShowAnimation();
}
