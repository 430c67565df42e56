/*
 * Checks version comparisons on made-up versions first and then on the running system, which has
 * to be NT 5.1 or later.
 */
#include "windows/support/WindowsVersion.h"

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

using enum WindowsVersion::Line;

TEST(WindowsVersion, ComparesWithThePairOfItsOwnLine)
{
    const struct {
        const char* name;
        WindowsVersion version;
        bool is98Or2000, isVistaOrLater, isXPFamily;
    } cases[] = {
        {"95", {windows9x, 4, 0}, false, false, false},
        {"98", {windows9x, 4, 10}, true, false, false},
        {"a future 9x", {windows9x, 5, 1}, true, false, false},
        {"NT 4", {nt, 4, 10}, false, false, false},
        {"2000", {nt, 5, 0}, true, false, false},
        {"XP", {nt, 5, 1}, true, false, true},
        {"2003", {nt, 5, 2}, true, false, true},
        {"Vista", {nt, 6, 0}, true, true, false},
        {"7", {nt, 6, 1}, true, true, false},
    };
    for (const auto& [name, version, is98Or2000, isVistaOrLater, isXPFamily] : cases) {
        SCOPED_TRACE(name);
        // NT is measured against 5.0 and 9x against 4.10, so NT 4.10 fails while 9x 5.1 passes.
        EXPECT_EQ(version.isAtLeast(5, 0, 4, 10), is98Or2000);
        EXPECT_EQ(version.isAtLeast(6, 0), isVistaOrLater);
        // The major number must be equal and the minor at least as high: 5.2 passes, 6.0 does not.
        EXPECT_EQ(version.isNTVersion(5, 1), isXPFamily);
        // A pair with kNoVersion in either place matches no version of its line.
        EXPECT_FALSE(version.isAtLeast(4, kNoVersion, kNoVersion, 0));
        EXPECT_FALSE(version.isNTVersion(5, kNoVersion));
    }
}

TEST(WindowsVersion, ReadsTheRunningSystem)
{
    EXPECT_TRUE(isWindowsNT());
    EXPECT_TRUE(isWindowsVersionAtLeast(5, 1));
    EXPECT_FALSE(isWindowsVersionAtLeast(99, 0, 4, 0));
    EXPECT_FALSE(isWindowsNTVersion(4, 0));
}

} // namespace
} // namespace orlo::win32
