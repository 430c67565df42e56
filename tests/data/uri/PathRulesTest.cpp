/*
 * Pins down how paths are normalized, searched, merged and split into segments. All of this works
 * on raw text, without decoding escapes, and a dot segment counts only if it fills the whole space
 * between two slashes. Excess ".." segments are kept, so a path that leads out of its root stays
 * recognizable.
 */
#include "core/containers/Enumeration.h"
#include "core/containers/IArray.h"
#include "data/uri/CURI.h"
#include "tests/data/uri/URIParts.h"

#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

TEST(PathRules, RemoveDotSegmentsButNotThoseThatLeadOut)
{
    // A ".." removes the segment before it, and an empty segment counts as one: "a//../b" becomes
    // "a/b". With nothing left to remove it stays, so "a/../../b" gives "../b". Names that merely
    // contain dots are ordinary segments.
    const std::pair<const char*, const char*> cases[] = {
        {"/a/./b/../c", "/a/c"},
        {"a/b/..", "a/"},
        {"a/b/../../c", "c"},
        {"a/../../b", "../b"},
        {"../x", "../x"},
        {"/../../x", "/../../x"},
        {"../a/../..", "../.."},
        {"/a/..", "/"},
        {"./a", "a"},
        {".", ""},
        {"./.", ""},
        {"/.", "/"},
        {"../.", "../"},
        {"a..b/..", ""},
        {"x..y/.z/...", "x..y/.z/..."},
        {"a//../b", "a/b"},
        {"//../x", "/x"},
        {"a//./b", "a//b"},
        {"", ""},
        {nullptr, "(null)"},
    };
    for (const auto& [text, expected] : cases) {
        // Normalizing changes the string in place, hence a fresh copy for each row; a null path
        // must remain null.
        String path = text;
        CURI::normalizePath(path);
        EXPECT_EQ(shown(path), expected) << shown(text);
    }
}

TEST(PathRules, FindWholeSegmentsOnly)
{
    // The ".." in "é.." and "..b" are only parts of segments. Whole ones start at 8 and 11.
    const String path = L"é../..b/../..";
    const auto indexFrom = [&](int from) { return CURI::findPathSegment(path->getPosition(from), path, L"..").index; };
    EXPECT_EQ(indexFrom(0), 8);
    EXPECT_EQ(indexFrom(1), 8);
    EXPECT_EQ(indexFrom(8), 8);
    // Position 9 is the second dot of a match. The search must not start in the middle of a
    // segment, so it goes on to 11.
    EXPECT_EQ(indexFrom(9), 11);
    EXPECT_EQ(CURI::findPathSegment(StringPos::begin, path, L"."), StringPos::npos);
}

TEST(PathRules, MergeAReferenceIntoTheDirectoryOfTheBase)
{
    // The last segment of the base gives way to the reference: "/a/b/" and "../€" make
    // "/a/b/../€", which is then normalized. The base is narrow and the reference wide, and the
    // result must hold both.
    EXPECT_EQ(CURI::mergePaths(String::fromLatin1("/a/b/c"), L"../€"), L"/a/€");
    EXPECT_EQ(CURI::mergePaths("a/b", null), "a/");
    EXPECT_EQ(CURI::mergePaths("a", "b"), "b");
    // With no base there is nothing to merge, and the reference is returned without normalizing
    // its "./".
    EXPECT_EQ(CURI::mergePaths(null, "./b"), "./b");
}

TEST(PathRules, ListTheRawSegments)
{
    const auto segmentsOf = [](const char* text) {
        std::vector<std::string> segments;
        for (const String& segment : stringsOf(CURI::getPathSegments(CURI(text))->getEnum()))
            segments.push_back(shown(segment));
        return segments;
    };
    // Neither the leading nor the trailing slash produces a segment, but the double one in the
    // middle does, an empty one. "%20" stays escaped.
    EXPECT_EQ(segmentsOf("/a//b%20c/"), (std::vector<std::string>{"a", "", "b%20c"}));
    EXPECT_TRUE(segmentsOf("/").empty());
    EXPECT_TRUE(segmentsOf("web://h").empty());
}

} // namespace
} // namespace orlo
