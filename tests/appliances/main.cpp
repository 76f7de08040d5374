/*
 * Runs two test objects one after the other in a single application and returns their summed
 * failures, so the exit code is 0 only when both pass.
 */
#include <QtTest>

#include <QApplication>
#include <QTemporaryDir>

QObject *createCanvasSizesTest();
QObject *createCanvasApplianceTest();


int main(int argc, char **argv)
{
    // The tests' settings stay away from the user's.
    QTemporaryDir home;
    // Set before the application object exists, so whatever looks up these paths later finds the
    // temporary ones.
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vandrel GIF"));

    int failures = 0;
    for (QObject *test : {createCanvasSizesTest(), createCanvasApplianceTest()}) {
        failures += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failures;
}
