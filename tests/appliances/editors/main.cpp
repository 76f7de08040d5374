#include "tests/common/TestSuite.h"

#include "app/Workflow.h"
#include "appliances/EditorFactory.h"
#include "media/MPVController.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>


// The three editors through the real window and workflow, every class of this folder in turn.
int main(int argc, char **argv)
{
    // The tests' settings and cached copies stay away from the user's.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
    QApplication app(argc, argv);
    MPVController::useCNumericLocale();
    QApplication::setApplicationName(QStringLiteral("Vandrel GIF"));
    // The workflow opens the editors through their factory, handed over as the program does.
    const EditorFactory editors{};
    Workflow::setEditorFactory(&editors);
    return TestSuite::runAll(argc, argv);
}
