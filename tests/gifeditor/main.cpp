#include <QtTest>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "imageformats/ImportPlugins.h"

QObject *createGifEditorTest();

bool runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAll().constData());
        return false;
    }
    return true;
}

int main(int argc, char **argv)
{
    // The tests' settings stay away from the user's.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vandrel GIF"));
    QApplication::setApplicationName(QStringLiteral("Vandrel GIF"));
    QObject *test = createGifEditorTest();
    const int failures = QTest::qExec(test, argc, argv);
    delete test;
    return failures;
}
