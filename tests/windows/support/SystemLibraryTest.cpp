/*
 * Checks that loadSystemLibrary finds a system library but not one from elsewhere.
 */
#include "windows/support/SystemLibrary.h"

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

TEST(SystemLibrary, ComesFromTheSystemFolderAlone)
{
    EXPECT_EQ(loadSystemLibrary(L"kernel32.dll").get(), GetModuleHandleW(L"kernel32.dll"));

    constexpr wchar_t kOnTheSearchPath[] = L"libgcc_s_dw2-1.dll";
    // Without this, the refusal below might only mean an absent library.
    ASSERT_TRUE(ModuleHandle(LoadLibraryW(kOnTheSearchPath)));
    EXPECT_FALSE(loadSystemLibrary(kOnTheSearchPath));
}

} // namespace
} // namespace orlo::win32
