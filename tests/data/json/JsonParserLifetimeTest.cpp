#include "core/object/Cast.h"
#include "core/text/UTF8Bytes.h"
#include "data/json/CJsonParser.h"
#include "data/json/CJsonPrinter.h"
#include "data/variants/CVariantArray.h"
#include "data/variants/CVariantMap.h"
#include "data/variants/ScalarVariants.h"
#include "tests/support/Text.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace orlo {
namespace {

std::string printed(const P<IVariant>& value)
{
    return utf8(newObject<CJsonPrinter>(JsonLayout::compact)->printValue(value.get()));
}

/// Objects of one key order, out of order, with numbers and strings: many of them fill several blocks of values.
struct Document {
    std::string text = "[";
    std::string printed = "[";
};

Document document(int objects, int tag)
{
    Document document;
    for (int at = 0; at < objects; ++at) {
        const std::string number = std::to_string(tag * 100'000 + at);
        const std::string comma = at ? "," : "";
        document.text += comma + R"({"name":"item)" + number + R"(","id":)" + number + R"(,"on":true,"tags":["x"]})";
        document.printed += comma + R"({"id":)" + number + R"(,"name":"item)" + number + R"(","on":true,"tags":["x"]})";
    }
    document.text += ']';
    document.printed += ']';
    return document;
}

// Values of a document lie together in large blocks: the tree outlives the parser, and one value outlives the tree.
TEST(JsonParserLifetime, KeepsATreeAfterItsParserAndAValueAfterItsTree)
{
    const Document text = document(5'000, 1);
    P<IVariant> tree = newObject<CJsonParser>()->parse(fromUTF8Bytes(text.text));
    EXPECT_TRUE(printed(tree) == text.printed);

    const P<IVariant> last = castOrThrow<CVariantArray>(tree)->get(4'999);
    tree.reset();
    EXPECT_EQ(printed(last), R"({"id":104999,"name":"item104999","on":true,"tags":["x"]})");
}

// A failure midway leaves nothing of the broken document in the next one: no members, elements or orders of keys.
TEST(JsonParserLifetime, StartsAfreshAfterADocumentThatFailed)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"b":1,"a":2},{"b":3,"a":[4,{"c":)", R"([{"b":5,"a":6}])"},
        {R"({"b":1,"a":2,"x":[1,2,3)", R"({"b":7})"},
        {R"([[1,2],[3,)", R"([[9]])"},
        {R"([{"b":1,"a":2},{"b":1,"a":2,"b":)", R"([{"b":1,"a":2},{"a":3,"b":4}])"},
    };
    const auto parser = newObject<CJsonParser>();
    for (const auto& [broken, good] : cases) {
        EXPECT_ANY_THROW(parser->parse(fromUTF8Bytes(broken))) << broken;
        const P<IVariant> first = parser->parse(fromUTF8Bytes(good));
        const P<IVariant> again = newObject<CJsonParser>()->parse(fromUTF8Bytes(good));
        EXPECT_EQ(printed(first), printed(again)) << broken;
    }
}

/// Trees handed from one thread to the other.
class TreeQueue {
public:
    void push(P<IVariant> tree)
    {
        const std::scoped_lock lock(m_mutex);
        m_trees.push_back(std::move(tree));
        m_pushed.notify_one();
    }

    P<IVariant> pop()
    {
        std::unique_lock lock(m_mutex);
        m_pushed.wait(lock, [&] { return !m_trees.empty(); });
        P<IVariant> tree = std::move(m_trees.front());
        m_trees.pop_front();
        return tree;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_pushed;
    std::deque<P<IVariant>> m_trees;
};

// Each thread parses with its own parser and lets go of the other's trees while it parses the next document.
TEST(JsonParserLifetime, LetsTreesGoOnAnotherThreadWhileItsParserGoesOn)
{
    constexpr int kRounds = 40;
    TreeQueue queues[2];
    const auto work = [&](int side) {
        const auto parser = newObject<CJsonParser>();
        for (int round = 0; round < kRounds; ++round) {
            const Document text = document(300, side * kRounds + round);
            P<IVariant> tree = parser->parse(fromUTF8Bytes(text.text));
            EXPECT_TRUE(printed(tree) == text.printed);
            queues[1 - side].push(std::move(tree));
            const P<IVariant> other = queues[side].pop();
            EXPECT_EQ(castOrThrow<CVariantArray>(other)->getCount(), 300);
        }
    };
    std::thread one(work, 0);
    std::thread two(work, 1);
    one.join();
    two.join();
}

} // namespace
} // namespace orlo
