#include "core/containers/Enumeration.h"
#include "data/uri/CURI.h"
#include "tests/data/uri/URIParts.h"

#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

TEST(Query, FindsTheFirstParameterOfANameInAnyCase)
{
    const std::pair<const char*, const char*> cases[] = {
        {"readspeed=8&x=1", "8"},
        {"x=1&&READSPEED=4", "4"},
        {"readspeed=1&readspeed=2", "1"},
        {"readspeed&readspeed=a=b", "a=b"},
        {"readspeed=", ""},
        {"readspeed=%41", "A"},
        {"readspeedx=1", "(null)"},
        {"xreadspeed=1&", "(null)"},
        {"readspeed", "(null)"},
        {"", "(null)"},
    };
    for (const auto& [query, value] : cases)
        EXPECT_EQ(shown(CURI::findQueryParameter(query, "readspeed")), value) << query;

    EXPECT_EQ(CURI("?a=%2541").getQueryParameter("a"), "A");
    EXPECT_TRUE(CURI("a=1").getQueryParameter("a")->isNull());
}

TEST(Query, ListsTheNamesInTheirOrder)
{
    const auto namesOf = [](const char* text) {
        std::vector<std::string> names;
        for (const String& name : stringsOf(CURI(text).getQueryParameterNames()))
            names.push_back(shown(name));
        return names;
    };
    EXPECT_EQ(namesOf("?a=1&&b&c=&a=2&"), (std::vector<std::string>{"a", "", "b", "c", "a"}));
    EXPECT_TRUE(namesOf("web://h/").empty());
}

TEST(Query, IsReplacedAndRemovedInEveryPart)
{
    CURI uri("web://h/p?old#f");
    uri.setQuery("a=1 2#");
    EXPECT_EQ(stateOf(uri), stateOf(CURI("web://h/p?a=1%202%23#f")));
    uri.setQuery(null);
    EXPECT_EQ(stateOf(uri), stateOf(CURI("web://h/p#f")));
}

} // namespace
} // namespace orlo
