#include <QtTest>

#include <QTemporaryDir>

#include "app/UniqueApplication.h"
#include "app/Workflow.h"
#include "appliances/EditorFactory.h"
#include "imageformats/ImportPlugins.h"

#include "TestSupport.h"

QObject *createSettingsTest();
QObject *createApplianceTest();
QObject *createWorkflowTest();
QObject *createSingleInstanceTest();
QObject *createMainWindowTest();

int main(int argc, char **argv)
{
    // Keep the settings of the tests away from the user's, in a folder whose parent is missing
    // too, so that creating the whole path is exercised.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data/deeper")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());

    QCoreApplication::setApplicationVersion(QStringLiteral(VG_VERSION));
    // The test process is itself a guarded primary instance, with a key of its own.
    UniqueApplication app(argc, argv, false, UniqueApplication::PerUser, 1000,
                          QStringLiteral("tests-%1").arg(QCoreApplication::applicationPid()));
    QApplication::setApplicationName(QStringLiteral("Vandrel GIF"));
    // The workflow opens the editors through their factory, handed over as the program does.
    const EditorFactory editors{};
    Workflow::setEditorFactory(&editors);

    int failures = 0;
    const QList<QObject *> tests = {createSettingsTest(), createApplianceTest(),
                                    createWorkflowTest(), createSingleInstanceTest(),
                                    createMainWindowTest()};
    for (QObject *test : tests) {
        failures += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failures;
}
