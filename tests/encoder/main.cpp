/*
 * Runs the four test groups in turn under one QGuiApplication and returns the sum of their results
 * as the exit code.
 */
#include <QGuiApplication>
#include <QTest>

int runFrameAdjustmentTests(int argc, char **argv);
int runGifEncoderTests(int argc, char **argv);
int runGifskiTests(int argc, char **argv);
int runRoundTripTests(int argc, char **argv);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    int failed = 0;
    failed += runFrameAdjustmentTests(argc, argv);
    failed += runGifEncoderTests(argc, argv);
    failed += runGifskiTests(argc, argv);
    failed += runRoundTripTests(argc, argv);
    return failed;
}
