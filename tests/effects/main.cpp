// Runs the tool, effect and enhance tests in turn and returns their results added up.
int runToolTests(int argc, char **argv);
int runEffectTests(int argc, char **argv);
int runEnhanceTests(int argc, char **argv);

int main(int argc, char **argv)
{
    int failed = 0;
    failed += runToolTests(argc, argv);
    failed += runEffectTests(argc, argv);
    failed += runEnhanceTests(argc, argv);
    return failed;
}
