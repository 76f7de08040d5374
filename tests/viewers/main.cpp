/*
 * Creates the QApplication that widgets need before TestSuite::runAll runs the tests.
 */
#include "tests/common/TestSuite.h"

#include <QApplication>
#include <QtTest>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return TestSuite::runAll(argc, argv);
}
