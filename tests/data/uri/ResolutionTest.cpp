/*
 * Tests the combining of a base URI with a reference, and the reverse step of making a URI
 * relative to a base. Resolving drops the last segment of the base path, merges the reference and
 * normalizes the result. Most results are compared by their full state with a URI parsed from the
 * expected text, so that a correct string with wrong inner parts is noticed. The last test chains
 * both directions to move a URI between folders.
 */
#include "data/uri/CURI.h"
#include "tests/data/uri/URIParts.h"

#include <gtest/gtest.h>

namespace orlo {
namespace {

TEST(Resolution, GivesTheResultsOfRFC2396AppendixC)
{
    const CURI base("web://a/b/c/d;p?q");
    const std::pair<const char*, const char*> cases[] = {
        {"g:h", "g:h"},
        {"g", "web://a/b/c/g"},
        {"./g", "web://a/b/c/g"},
        {"g/", "web://a/b/c/g/"},
        {"/g", "web://a/g"},
        {"//g", "web://g"},
        {"?y", "web://a/b/c/?y"},
        {"g?y", "web://a/b/c/g?y"},
        {"#s", "web://a/b/c/d;p?q#s"},
        {"g#s", "web://a/b/c/g#s"},
        {"g?y#s", "web://a/b/c/g?y#s"},
        {";x", "web://a/b/c/;x"},
        {"g;x", "web://a/b/c/g;x"},
        {"g;x?y#s", "web://a/b/c/g;x?y#s"},
        {".", "web://a/b/c/"},
        {"./", "web://a/b/c/"},
        {"..", "web://a/b/"},
        {"../", "web://a/b/"},
        {"../g", "web://a/b/g"},
        {"../..", "web://a/"},
        {"../../", "web://a/"},
        {"../../g", "web://a/g"},
        {"", "web://a/b/c/d;p?q"},
        {"../../../g", "web://a/../g"},
        {"../../../../g", "web://a/../../g"},
        {"/./g", "web://a/./g"},
        {"/../g", "web://a/../g"},
        {"g.", "web://a/b/c/g."},
        {".g", "web://a/b/c/.g"},
        {"g..", "web://a/b/c/g.."},
        {"..g", "web://a/b/c/..g"},
        {"./../g", "web://a/b/g"},
        {"./g/.", "web://a/b/c/g/"},
        {"g/./h", "web://a/b/c/g/h"},
        {"g/../h", "web://a/b/c/h"},
        {"g;x=1/./y", "web://a/b/c/g;x=1/y"},
        {"g;x=1/../y", "web://a/b/c/y"},
        {"g?y/./x", "web://a/b/c/g?y/./x"},
        {"g?y/../x", "web://a/b/c/g?y/../x"},
        {"g#s/./x", "web://a/b/c/g#s/./x"},
        {"g#s/../x", "web://a/b/c/g#s/../x"},
        {"web:g", "web:g"},
    };
    for (const auto& [reference, expected] : cases)
        EXPECT_EQ(CURI(base, CURI(reference)).toString(), expected) << reference;
}

// In the resolving test the first member is the reference; in the relativizing test it is the URI
// to be shortened.
struct Case {
    const char* uri;
    const char* base;
    const char* expected;
};

TEST(Resolution, LeavesEveryPartAsIfTheResultHadBeenParsed)
{
    // An empty reference keeps the path but drops the fragment of the base, and "#new" replaces
    // only that fragment. If the base has a host and no path, a slash has to be put in front:
    // otherwise "host" and ".other.example" would run together into another host name.
    const Case cases[] = {
        {"x%20y.txt?q#f", "web://u@h:80/a/b", "web://u@h:80/a/x%20y.txt?q#f"},
        {"#new", "web://h/a?q#old", "web://h/a?q#new"},
        {"", "web://h/a#old", "web://h/a"},
        {"..", "web://h/a/b/c.txt", "web://h/a/"},
        {"//k:1/p", "web://h/a", "web://k:1/p"},
        {"b", "web:/x/a", "web:/x/b"},
        {"b", "x/a", "x/b"},
        {".other.example", "web://host", "web://host/.other.example"},
        {"?q", "web://host", "web://host?q"},
    };
    for (const auto& [reference, base, expected] : cases)
        EXPECT_EQ(stateOf(CURI(CURI(base), CURI(reference))), stateOf(CURI(expected))) << reference;
}

TEST(Resolution, RelativizesAgainstABaseWhoseSegmentsAreAllFolders)
{
    // Every segment of this base is a folder, with or without a final slash: from "/a/b", the way
    // to "/a/x/y" is "../x/y". What remains of "/a//x" after "/a/" is "/x", which would read as an
    // absolute path, so it is written ".//x". With no common folder, or a different scheme, the
    // URI stays whole.
    const Case cases[] = {
        {"web://u@h:1/a/x/y.txt?q#f", "web://h/a/", "x/y.txt?q#f"},
        {"web://h/a/x/y.txt", "web://h/", "a/x/y.txt"},
        {"web://h/a/x/y", "web://h/a/b", "../x/y"},
        {"web://h/a/x/", "web://h/a/b/c/", "../../x/"},
        {"web://h/a/", "web://h/a/b/", "../"},
        {"web://h/a//x", "web://h/a/", ".//x"},
        {"web://h/a/x", "web://h/b/", "web://h/a/x"},
        {"web://h/a/x", "web://h/A/", "web://h/a/x"},
        {"web://h/a/x", "WEB://h/a/", "web://h/a/x"},
        {":/a/x", "/a/", ":/a/x"},
        {"/a/x", "web://h/a/", "/a/x"},
    };
    for (const auto& [text, base, expected] : cases) {
        CURI uri(text);
        // Works in place, so each row needs its own object.
        uri.relativize(CURI(base));
        EXPECT_EQ(stateOf(uri), stateOf(CURI(expected))) << text << " from " << base;
    }
}

TEST(Resolution, MovesAURIFromOneFolderToAnother)
{
    // The first segment "x:y" must not be taken for a scheme while the URI is relative. The double
    // slash has to survive as well: "/a//x" turns into ".//x" and then into "/z//x".
    const std::pair<const char*, const char*> cases[] = {
        {"web://h/a/x/y%20.txt", "web://k/z/x/y%20.txt"},
        {"web://h/a/x:y/", "web://k/z/x:y/"},
        {"web://h/a/", "web://k/z/"},
        {"web://h/a//x", "web://k/z//x"},
    };
    for (const auto& [text, expected] : cases) {
        CURI uri(text);
        uri.relativize(CURI("web://h/a/"));
        // Resolving takes the host from the new base, because relativizing has removed the old
        // one. This order is what moves the URI; resolving first would leave the complete URI as
        // it is.
        uri.resolve(CURI("web://k/z/"));
        EXPECT_EQ(stateOf(uri), stateOf(CURI(expected)));
    }
}

} // namespace
} // namespace orlo
