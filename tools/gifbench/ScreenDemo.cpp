/*
 * Builds a small window that animates itself from one timer, with no input needed. Everything on
 * show derives from a single tick counter, so the typing, the selection and the progress bar
 * follow the same sequence on every run. Showing the window also starts a short delay, after which
 * a line on standard output tells a waiting process that it can begin.
 */
#include "ScreenDemo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {

const char *const typed =
    "Export settings\n  size: 640 x 360\n  frame rate: 24 fps\n  quality: 90\n\n"
    "Frames are quantized on every worker and written in order; unchanged pixels stay "
    "transparent so that they cost nothing.\n";

// Draws a disc with a smaller one at its centre. At size 28 the inner one starts at 28 / 3 = 9 and
// is 9 wide.
QPixmap logo(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(245, 130, 20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, size - 2, size - 2);
    p.setBrush(QColor(255, 220, 120));
    p.drawEllipse(size / 3, size / 3, size / 3, size / 3);
    return pixmap;
}

} // namespace

ScreenDemo::ScreenDemo(QSize size)
{
    // Without a frame, and with a fixed size at the origin, the content covers a known rectangle
    // of the display.
    setWindowFlags(Qt::FramelessWindowHint);
    setFixedSize(size);
    move(0, 0);
    setStyleSheet("QWidget { background: #23262b; color: #d8dde4; font-size: 12px; }"
                  "QListWidget, QPlainTextEdit { background: #1b1d21; border: 1px solid #3a3f46; }"
                  "QListWidget::item:selected { background: #2f6fd0; color: white; }"
                  "QProgressBar { border: 1px solid #3a3f46; height: 10px; }"
                  "QProgressBar::chunk { background: #4caf50; }");
    auto *header = new QHBoxLayout;
    auto *icon = new QLabel;
    icon->setPixmap(logo(28));
    auto *title = new QLabel("<b>Vandrel GIF</b>  <span style='color:#f08a14'>Video to GIF</span>");
    header->addWidget(icon);
    header->addWidget(title, 1);
    list = new QListWidget;
    for (const char *item : {"Clip 1", "Clip 2", "Sunset", "Screen capture", "Sticker", "Doodle",
                             "Interview", "Holiday"})
        list->addItem(item);
    list->setFixedWidth(size.width() / 4);
    editor = new QPlainTextEdit;
    progress = new QProgressBar;
    progress->setTextVisible(false);
    auto *body = new QHBoxLayout;
    body->addWidget(list);
    auto *right = new QVBoxLayout;
    right->addWidget(editor, 1);
    right->addWidget(progress);
    body->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(body, 1);
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &ScreenDemo::step);
    // 40 ms gives 25 ticks a second, the unit of the periods in step().
    timer->start(40);
}

void ScreenDemo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The show event arrives before the window is painted, hence the wait. The flush matters
    // because output to a pipe is buffered and the line would otherwise stay in the process.
    QTimer::singleShot(300, this, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
}

void ScreenDemo::step()
{
    ++ticks;
    const QString text = QString::fromUtf8(typed);
    // One more character every second tick. The extra 20 keeps the finished text up for 40 ticks,
    // about 1.6 s, before the count wraps to 0 and typing restarts from an empty editor.
    const int shown = (ticks / 2) % (text.size() + 20);
    // The length check skips ticks that would set the same text again, such as tick 3 after tick
    // 2, both showing one character.
    if (shown <= text.size() && editor->toPlainText().size() != shown)
        editor->setPlainText(text.left(shown));
    // Moves the selection every 0.6 s: tick 15 picks row 1, and with eight items tick 120 returns
    // to row 0.
    if (ticks % 15 == 0)
        list->setCurrentRow((ticks / 15) % list->count());
    // Runs from 0 to 99 and starts over every 4 s.
    progress->setValue(ticks % 100);
}
