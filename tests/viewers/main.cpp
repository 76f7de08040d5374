#include "tests/common/TestSuite.h"

#include <QApplication>
#include <QtTest>

#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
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
