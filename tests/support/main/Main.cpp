// Runs a program's tests as GoogleTest's own main does, with one answer more: where every test that ran was skipped,
// it ends with SKIPPED_EXIT_CODE, by which CTest shows the program as skipped rather than passed. Failures still fail.

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    const bool onlySkipped = tests.test_to_run_count() > 0 && tests.skipped_test_count() == tests.test_to_run_count();
    return result == 0 && onlySkipped ? SKIPPED_EXIT_CODE : result;
}
