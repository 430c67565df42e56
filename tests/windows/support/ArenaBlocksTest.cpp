#include "windows/support/EntryPoint.h"
#include "windows/support/Handles.h"

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

DWORD heapCount()
{
    return GetProcessHeaps(0, nullptr);
}

// A module that reads documents has a heap of blocks while it is loaded, and leaves none behind when it is unloaded.
TEST(ArenaBlocks, GoWithTheModuleThatReadTheDocuments)
{
    const DWORD before = heapCount();
    for (int round = 0; round < 3; ++round) {
        ModuleHandle probe(LoadLibraryW(L"arena_probe.dll"));
        ASSERT_TRUE(probe);
        EXPECT_TRUE(findEntryPoint<bool()>(probe.get(), "readDocument")()) << round;
        EXPECT_EQ(heapCount(), before + 1) << round;
        probe.reset();
        EXPECT_EQ(heapCount(), before) << round;
    }
}

} // namespace
} // namespace orlo::win32
