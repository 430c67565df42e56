#pragma once

#include <gtest/gtest.h>
#include <objbase.h>

namespace orlo {

/// A fixture for tests that use the shell, which wants COM initialised on their thread.
class ComTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
};

} // namespace orlo
