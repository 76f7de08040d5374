#pragma once

// What `gifsicle --info` says of a GIF: the independent reading that several test areas compare
// the program's own readers and writers against.

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <QString>

struct GifsicleInfo
{
    bool ok = false;     // gifsicle ran and answered
    int frames = 0;
    QSize screen;        // logical screen size
    int loop = -2;       // -2 no loop extension, 0 for ever, n repeats
    QList<int> delaysCs; // one per frame; 0 where a frame sets none
    QString errors;      // what gifsicle complained of (it may still exit with success)
};

inline GifsicleInfo readWithGifsicle(const QString &path)
{
    GifsicleInfo info;
    if (QStandardPaths::findExecutable("gifsicle").isEmpty())
        return info;
    QProcess p;
    p.start("gifsicle", {"--info", path});
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return info;
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    info.errors = QString::fromUtf8(p.readAllStandardError()).trimmed();
    info.ok = true;
    QRegularExpressionMatch m = QRegularExpression(R"((\d+) images?)").match(text);
    if (m.hasMatch())
        info.frames = m.captured(1).toInt();
    m = QRegularExpression(R"(logical screen (\d+)x(\d+))").match(text);
    if (m.hasMatch())
        info.screen = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    m = QRegularExpression(R"(loop (forever|count (\d+)))").match(text);
    if (m.hasMatch())
        info.loop = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    // One "+ image" block per frame; the delay is left out when it is zero.
    const QStringList blocks = text.split("+ image #");
    for (int i = 1; i < blocks.size(); ++i) {
        const QRegularExpressionMatch d = QRegularExpression(R"(delay (\d+)\.(\d+)s)").match(blocks[i]);
        info.delaysCs.push_back(d.hasMatch() ? d.captured(1).toInt() * 100
                                        + d.captured(2).leftJustified(2, '0').left(2).toInt()
                                  : 0);
    }
    return info;
}
