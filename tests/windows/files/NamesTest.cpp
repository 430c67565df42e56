/*
 * Checks how names and paths are made valid and how a URI is carried from one base to another. The
 * rebasing cases form a table, in which "null" stands for a refusal.
 */
#include "data/uri/CURI.h"
#include "tests/support/Text.h"
#include "windows/files/Names.h"

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

TEST(Names, ReplacesEscapesOrRemovesWhatAFileNameMayNotHold)
{
    // Twelve characters go in, nine printable and three control characters, and each becomes one
    // underscore.
    EXPECT_EQ(makeValidFileName(L"<>:\"/\\|?*\t\x01\x7F", "_"), "____________");
    // Null as the replacement means escaping, so the colon becomes `%3A`, while an empty text
    // removes it.
    EXPECT_EQ(makeValidFileName("a:b", null), "a%3Ab");
    EXPECT_EQ(makeValidFileName("a:b", ""), "ab");
    // The asterisks turn into spaces, and then the spaces at both ends go, while the one in the
    // middle stays.
    EXPECT_EQ(makeValidFileName(" *a b* ", " "), "a b");
    EXPECT_EQ(makeValidFileName(L"\U0001F4BF\u00E9%#", "_"), L"\U0001F4BF\u00E9%#");
}

TEST(Names, KeepsSlashesAndOnRequestTheDriveColonInAPath)
{
    // The colon is kept after a single letter at the start, also behind a leading slash. In
    // `/:C/a` no letter precedes it, so it is replaced.
    EXPECT_EQ(makeValidPath("C:/a\\b:c", "_", true), "C:/a_b_c");
    EXPECT_EQ(makeValidPath("/C:/a:", "_", true), "/C:/a_");
    EXPECT_EQ(makeValidPath("/:C/a", "_", true), "/_C/a");
    EXPECT_EQ(makeValidPath("C:/a", "_", false), "C_/a");
}

TEST(Names, RebasesOnlyWhatLiesUnderTheOldBase)
{
    const struct {
        const char* uri;
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"web://h/a/x/y.txt?q", "web://h/a/", "web://k/z/", "web://k/z/x/y.txt?q"},
        {"web://h/a/x/", "web://h/", "web://k/z/", "web://k/z/a/x/"},
        {"x/y", "", "web://k/z/", "web://k/z/x/y"},
        {"web://h/a/b%3Ac/50%25?q", "web://h/a/", "file:///C:/z/", "file:///C:/z/b_3Ac/50_"},
        {"file:///C:/a/50%25", "file:///C:/a/", "file:///D:/", "file:///D:/50%25"},
        {"web://h/a/x#old", "web://h/a/", "wpd://k/z/#device", "wpd://k/z/x#device"},
        {"web://h/a//x", "web://h/a/", "file:///C:/z/", "file:///C:/z/x"},
        {"", "web://h/a/", "web://k/z/", "null"},
        {"web://h/a/x", "web://h/a", "web://k/z/", "null"},
        {"web://h/a/x", "web://h/a/", "z/", "null"},
        {"web://h/b/x", "web://h/a/", "web://k/z/", "null"},
        {"web://h/a/c/x", "web://h/a/b/", "web://k/z/", "null"},
        {"web://other/a/x", "web://h/a/", "web://k/z/", "null"},
        {"web://h/a/b/../../x", "web://h/a/", "web://k/z/", "null"},
        {"web://h/a/%2E%2E/x", "web://h/a/", "file:///C:/z/", "null"},
        {"file:///C:/a/b%5C..%5C..%5Cx", "file:///C:/a/", "file:///D:/z/", "null"},
        {"web://h/a/%20../x", "web://h/a/", "file:///C:/z/", "null"},
        {"../../Windows/evil.dll", "", "file:///C:/z/", "null"},
        {"a/../../x", "web://h/a/", "file:///C:/z/", "null"},
        {"a/../x", "web://h/a/", "web://k/z/", "web://k/z/x"},
        {"/x", "", "web://k/z/", "null"},
        {"//evil", "file:///C:/a/", "file:///C:/z/", "null"},
        {"//evil", "", "web://k/z/", "null"},
        {"//", "web://h/a/", "web://k/z/", "null"},
    };
    for (const auto& [uri, from, to, expected] : cases) {
        const P<IURI> result = rebaseURI(CURI(String(uri)), CURI(String(from)), CURI(String(to)));
        // A null result is turned into the text "null", so that refusals can stand in the same
        // table.
        EXPECT_EQ(result ? result->toString() : String("null"), expected) << uri;
    }
}

} // namespace
} // namespace orlo::win32
