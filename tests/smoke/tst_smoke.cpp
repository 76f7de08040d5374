#include <QtTest>

// Guards the test set-up itself: the platform the tests run on and the build folder they read.
class tst_Smoke : public QObject
{
    Q_OBJECT
private slots:
    void platformIsHeadless()
    {
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
        QVERIFY(!qEnvironmentVariableIsEmpty("VG_BUILD_DIR"));
    }
};

QTEST_MAIN(tst_Smoke)
#include "tst_smoke.moc"
