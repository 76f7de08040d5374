/*
 * Runs an external program to its end and treats a failed start, a crash, a timeout and a non-zero
 * exit code alike.
 */
#include "TestSupport.h"

#include <QProcess>

bool runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A tool that asks for input reads end of file at once instead of waiting out the 60 seconds.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAll().constData());
        return false;
    }
    return true;
}
