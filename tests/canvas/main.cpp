/*
 * Runs the five canvas test objects in turn under one QApplication and returns the sum of their
 * failures, so an exit code of 0 means that all passed.
 */
#include <QApplication>
#include <QtTest>

QObject *createItemsTest();
QObject *createEffectsTest();
QObject *createSceneTest();
QObject *createTextTest();
QObject *createXmlFormTest();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qRegisterMetaType<QWidget *>();
    int failures = 0;
    const QList<QObject *> tests = {createItemsTest(), createEffectsTest(), createSceneTest(),
                                    createTextTest(), createXmlFormTest()};
    for (QObject *test : tests) {
        failures += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failures;
}
