/*
 * Runs two of the test groups under one QGuiApplication and adds their results.
 */
#include <QGuiApplication>

int runGifskiTests(int argc, char **argv);
int runRoundTripTests(int argc, char **argv);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    return runGifskiTests(argc, argv) + runRoundTripTests(argc, argv);
}
