#pragma once

#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QVector>

// A written GIF as the readers see it.
struct ReadBack
{
    QSize size;
    int loopCount = 0;
    QVector<QImage> frames;  // composited, ARGB32
    QVector<int> delaysMs;
};

inline ReadBack readWithQt(const QString &path)
{
    ReadBack r;
    QImageReader reader(path, "gif");
    r.size = reader.size();
    r.loopCount = reader.loopCount();
    while (reader.canRead()) {
        const QImage f = reader.read();
        if (f.isNull())
            break;
        r.frames.push_back(f.convertToFormat(QImage::Format_ARGB32));
        r.delaysMs.push_back(reader.nextImageDelay());
    }
    return r;
}

struct GifsicleInfo
{
    bool ok = false;
    int images = 0;
    QSize screen;
    QString loop;        // "forever", a count, or empty when the file does not loop
    QVector<int> delaysCs;
};

inline GifsicleInfo readWithGifsicle(const QString &path)
{
    GifsicleInfo info;
    if (QStandardPaths::findExecutable("gifsicle").isEmpty())
        return info;
    QProcess p;
    p.start("gifsicle", {"--info", path});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return info;
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    info.ok = true;
    QRegularExpressionMatch m = QRegularExpression(R"((\d+) images?)").match(text);
    if (m.hasMatch())
        info.images = m.captured(1).toInt();
    m = QRegularExpression(R"(logical screen (\d+)x(\d+))").match(text);
    if (m.hasMatch())
        info.screen = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    m = QRegularExpression(R"(loop (forever|count (\d+)))").match(text);
    if (m.hasMatch())
        info.loop = m.captured(2).isEmpty() ? m.captured(1) : m.captured(2);
    // One "+ image" block per frame; the delay is omitted when it is zero.
    const QStringList blocks = text.split("+ image #");
    for (int i = 1; i < blocks.size(); ++i) {
        const QRegularExpressionMatch d = QRegularExpression(R"(delay ([\d.]+)s)").match(blocks[i]);
        info.delaysCs.push_back(d.hasMatch() ? qRound(d.captured(1).toDouble() * 100) : 0);
    }
    return info;
}
