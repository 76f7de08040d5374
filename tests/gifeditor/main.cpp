#include <QtTest>

#include <QApplication>
#include <QTemporaryDir>

#include "app/Workflow.h"
#include "appliances/EditorFactory.h"
#include "imageformats/ImportPlugins.h"
#include "media/ImageAllocationLimit.h"

QObject *createGifEditorTest();

int main(int argc, char **argv)
{
    // The tests' settings stay away from the user's.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vandrel GIF"));
    QApplication::setApplicationName(QStringLiteral("Vandrel GIF"));
    // The workflow opens the editors through their factory, handed over as the program does.
    const EditorFactory editors{};
    Workflow::setEditorFactory(&editors);
    // GIFs are read under the program's own limit.
    initImageAllocationLimit();
    QObject *test = createGifEditorTest();
    const int failures = QTest::qExec(test, argc, argv);
    delete test;
    return failures;
}
