#include "tests/common/TestSuite.h"

#include "app/Workflow.h"
#include "appliances/EditorFactory.h"
#include "media/MPVController.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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
    const QByteArray only = qgetenv("VG_TEST_CLASS");
    int failures = 0;
    for (const TestSuite::Entry &entry : TestSuite::entries()) {
        if (!only.isEmpty() && only != entry.name)
            continue;
        std::unique_ptr<QObject> test(entry.create());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
