#pragma once

#include <QObject>

#include <functional>
#include <vector>

// Every test class of the viewers area runs in one executable; each registers itself here.
// VG_TEST_CLASS=<name> runs a single class, and the usual QtTest arguments are passed on.
struct ViewerTestSuite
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
    ViewerTestSuite(const char *name, std::function<QObject *()> create)
    {
        entries().push_back({ name, std::move(create) });
    }
};

#define VG_VIEWER_TEST(Class) \
    static ViewerTestSuite registration_##Class(#Class, [] { return new Class; });
