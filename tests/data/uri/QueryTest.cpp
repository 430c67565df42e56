/*
 * Tests the reading, listing and replacing of query parameters. The order of work matters
 * throughout: the raw query is split at "&" and "=" first, and only then are names and values
 * decoded, exactly once. Otherwise an escaped "&" inside a value would create parameters that
 * nobody wrote. Null stands for a missing parameter and an empty string for one without content.
 */
#include "core/containers/Enumeration.h"
#include "data/uri/CURI.h"
#include "tests/data/uri/URIParts.h"

#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

TEST(Query, FindsTheFirstParameterOfANameInAnyCase)
{
    // A parameter without "=" is passed over in favour of a later one that has a value. Only the
    // first "=" separates, so "readspeed=a=b" has the value "a=b".
    const std::pair<const char*, const char*> cases[] = {
        {"readspeed=8&x=1", "8"},
        {"x=1&&READSPEED=4", "4"},
        {"readspeed=1&readspeed=2", "1"},
        {"readspeed&readspeed=a=b", "a=b"},
        {"readspeed=", ""},
        {"readspeed=%38", "8"},
        {"readspeedx=1", "(null)"},
        {"xreadspeed=1&", "(null)"},
        {"readspeed", "(null)"},
        {"", "(null)"},
    };
    for (const auto& [query, value] : cases)
        EXPECT_EQ(shown(CURI::findQueryParameter(query, "readspeed")), value) << query;

    // Without a "?", the text is a path and not a query, even if it looks like a parameter.
    EXPECT_TRUE(CURI("a=1").getQueryParameter("a")->isNull());
}

TEST(Query, SplitsBeforeItDecodesAndDecodesOnce)
{
    // "x%26b%3D2" decodes to "x&b=2" and must stay one value, so "b" is not found inside it. Names
    // are decoded before they are compared: "%41" matches "a", whereas "a%3D1" is the name "a=1"
    // and does not. A "+" stands for itself, not for a space.
    const std::pair<const char*, const char*> cases[] = {
        {"a=x%26b%3D2&b=3", "x&b=2"},
        {"a=%41%2541", "A%41"},
        {"a=%25", "%"},
        {"a=1+2", "1+2"},
        {"a=%2B", "+"},
        {"%41=1", "1"},
        {"a%3D1=2&a=3", "3"},
        {"a%26b=1&a=2", "2"},
        {"a+=1&a=2", "2"},
    };
    for (const auto& [query, value] : cases)
        EXPECT_EQ(shown(CURI::findQueryParameter(query, "a")), value) << query;
    // The name is passed in plain form; its "=" is compared with the decoded name and does not
    // split anything.
    EXPECT_EQ(CURI::findQueryParameter("a%3Db=1", "a=b"), "1");
    EXPECT_EQ(CURI::findQueryParameter("p+q=1", "p+q"), "1");

    const CURI uri("web://h/?a=x%26b%3D2&c=%2541");
    EXPECT_EQ(uri.getQueryParameter("a"), "x&b=2");
    EXPECT_TRUE(uri.getQueryParameter("b")->isNull());
    EXPECT_EQ(uri.getQueryParameter("c"), "%41");
}

TEST(Query, KeepsItsParametersOnTheFolderURI)
{
    const CURI file("web://h/d/f.txt?a=x%26b%3D2&c=%2541#s%26t");
    const P<IURI> folder = file.getFolderURI();
    // The file name goes, while the query and the fragment are carried over in escaped form. Had
    // they been decoded on the way, the value of "a" would fall apart into "x" and a new parameter
    // "b".
    EXPECT_EQ(folder->toString(), "web://h/d/?a=x%26b%3D2&c=%2541#s%26t");
    EXPECT_EQ(folder->getQueryParameter("a"), "x&b=2");
    EXPECT_TRUE(folder->getQueryParameter("b")->isNull());
    EXPECT_EQ(folder->getQueryParameter("c"), "%41");
    EXPECT_EQ(folder->getFragment(), "s&t");
}

TEST(Query, ListsTheNamesInTheirOrder)
{
    const auto namesOf = [](const char* text) {
        std::vector<std::string> names;
        for (const String& name : stringsOf(CURI(text).getQueryParameterNames()))
            names.push_back(shown(name));
        return names;
    };
    // An empty parameter in the middle is listed with an empty name, but a trailing "&" adds none.
    // Repeated names are repeated here too.
    EXPECT_EQ(namesOf("?a=1&&b&c=&a=2&"), (std::vector<std::string>{"a", "", "b", "c", "a"}));
    EXPECT_EQ(namesOf("?a%3Db=1&x%26y&p+q=2&%2541=3"), (std::vector<std::string>{"a=b", "x&y", "p+q", "%41"}));
    EXPECT_TRUE(namesOf("web://h/").empty());
}

TEST(Query, IsReplacedAndRemovedInEveryPart)
{
    CURI uri("web://h/p?old#f");
    uri.setQuery("a=1 2#");
    // The value is given unescaped, so its "#" must become "%23" or it would start the fragment.
    // Comparing with a freshly parsed URI checks that the separate parts follow the change.
    EXPECT_EQ(stateOf(uri), stateOf(CURI("web://h/p?a=1%202%23#f")));
    // Null removes the query together with its "?".
    uri.setQuery(null);
    EXPECT_EQ(stateOf(uri), stateOf(CURI("web://h/p#f")));
}

} // namespace
} // namespace orlo
