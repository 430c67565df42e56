/*
 * Checks that plug-in errors clone to their own type and text, and watches through a vectored
 * exception handler what they send to the debugger.
 */
#include "lumo2_plugins/common/CLUMOEOFError.h"
#include "lumo2_plugins/common/CLUMOError.h"
#include "tests/support/Text.h"

#include <vector>

#include <windows.h>

#include <gtest/gtest.h>

namespace lumo2::common {
namespace {

using namespace orlo;

template <class Error>
void expectCloneOf(const Error& error, const char* title)
{
    const P<CException> clone = error.clone();
    EXPECT_EQ(typeid(*clone), typeid(Error));
    EXPECT_EQ(clone->getTitle(), title);
    EXPECT_EQ(clone->getDescription(), "abc");
}

TEST(PluginErrors, CloneAsThemselvesAndOnlyAFailureReachesTheDebugger)
{
    // Text for the debugger travels as an exception, whose second parameter points to it.
    static std::vector<std::string> writes;
    // A lambda passed as a handler can capture nothing, so writes has to be static.
    void* handler = AddVectoredExceptionHandler(TRUE, [](EXCEPTION_POINTERS* raised) CALLBACK -> LONG {
        if (raised->ExceptionRecord->ExceptionCode == static_cast<DWORD>(DBG_PRINTEXCEPTION_C))
            writes.emplace_back(reinterpret_cast<const char*>(raised->ExceptionRecord->ExceptionInformation[1]));
        // Passed on, so that handling continues as it would without this handler.
        return EXCEPTION_CONTINUE_SEARCH;
    });
    expectCloneOf(CLUMOError("abc"), "CLUMOError");
    expectCloneOf(CLUMOEOFError("abc"), "CLUMOEOFError");
    RemoveVectoredExceptionHandler(handler);

    // One text and one line break: CLUMOError wrote once, its clone and CLUMOEOFError not at all.
    EXPECT_EQ(writes, (std::vector<std::string>{"abc", "\n"}));
}

} // namespace
} // namespace lumo2::common
