/*
 * Starts the media tests: QApplication first, then the image allocation limit, then the suites.
 */
#include "tests/common/TestSuite.h"

#include "imageformats/ImportPlugins.h"
#include "media/ImageAllocationLimit.h"

#include <QApplication>
#include <QtTest>


int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    initImageAllocationLimit();
    return TestSuite::runAll(argc, argv);
}
