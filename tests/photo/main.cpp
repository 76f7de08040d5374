#include <QtTest>

#include <QTemporaryDir>

#include "app/Workflow.h"
#include "appliances/EditorFactory.h"
#include "imageformats/ImportPlugins.h"
#include "media/ImageAllocationLimit.h"

QObject *createFrameStripTest();
QObject *createPhotoEditorTest();

int main(int argc, char **argv)
{
    // The editor's settings and cached copies stay in folders of the test's own.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vandrel GIF"));
    // The workflow opens the editors through their factory, handed over as the program does.
    const EditorFactory editors{};
    Workflow::setEditorFactory(&editors);
    // Pictures are read under the program's own limit.
    initImageAllocationLimit();

    int failures = 0;
    const QList<QObject *> tests = { createFrameStripTest(), createPhotoEditorTest() };
    for (QObject *test : tests) {
        failures += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failures;
}
