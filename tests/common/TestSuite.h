#pragma once

#include <QObject>
#include <QString>

#include <functional>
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
};

#define VG_AREA_TEST(Class) \
    static TestSuite registration_##Class(#Class, [] { return new Class; });
