#pragma once

#include <QObject>
#include <QtTest>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// Every test class of an area runs in one executable; each registers itself here.
// VG_TEST_CLASS=<name> runs a single class, and the usual QtTest arguments are passed on.
struct TestSuite
{
    struct Entry
    {
        const char *name;
        std::function<QObject *()> create;
    };
    static std::vector<Entry> &entries()
    {
        static std::vector<Entry> list;
        return list;
    }
    TestSuite(const char *name, std::function<QObject *()> create)
    {
        entries().push_back({ name, std::move(create) });
    }
    // Runs the registered classes (only VG_TEST_CLASS's when set); 0 when all of them passed.
    static int runAll(int argc, char **argv)
    {
        const QByteArray only = qgetenv("VG_TEST_CLASS");
        int failures = 0;
        for (const Entry &entry : entries()) {
            if (!only.isEmpty() && only != entry.name)
                continue;
            std::unique_ptr<QObject> test(entry.create());
            failures += QTest::qExec(test.get(), argc, argv);
        }
        return failures == 0 ? 0 : 1;
    }
};

#define VG_AREA_TEST(Class) \
    static TestSuite registration_##Class(#Class, [] { return new Class; });
