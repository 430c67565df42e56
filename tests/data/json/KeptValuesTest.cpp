#include "core/memory/ObjectArena.h"
#include "core/object/Cast.h"
#include "core/text/EncodedStrings.h"
#include "core/text/UTF8Bytes.h"
#include "data/json/CJsonParser.h"
#include "data/variants/CVariantArray.h"
#include "data/variants/CVariantMap.h"
#include "data/variants/ScalarVariants.h"
#include "tests/data/json/HeapWatch.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace orlo {
namespace {

/// About 66 KB of objects of one key order, as a settings file holds them.
std::string settings()
{
    constexpr std::size_t kSize = 66'000;
    std::string text = "[";
    for (int at = 0; text.size() < kSize; ++at) {
        const std::string number = std::to_string(at);
        text += std::string(at ? "," : "") + R"({"name":"item)" + number + R"(","id":)" + number
            + R"(,"ratio":0.5,"on":true})";
    }
    return text + ']';
}

/// What a member of one element of the document holds of the heap once the document and its parser are gone.
HeapWatch::Held heldByMember(const std::string& text, int element, const String& key)
{
    const HeapWatch watch;
    P<IVariant> kept;
    {
        const P<IVariant> tree = newObject<CJsonParser>()->parse(fromUTF8Bytes(text));
        const auto& elements = *castOrThrow<CVariantArray>(tree);
        kept = castOrThrow<CVariantMap>(elements.get(element))->get(key);
    }
    EXPECT_TRUE(watch.isComplete());
    return watch.held();
}

// A value kept from a parsed document holds the block of the arena that it lies in, and nothing else.
TEST(KeptValues, HoldOneBlockOfTheirDocumentAtMost)
{
    const std::string text = settings();
    const int count = castOrThrow<CVariantArray>(newObject<CJsonParser>()->parse(fromUTF8Bytes(text)))->getCount();
    constexpr int kStep = 97;
    const String id = "id";
    const String name = "name";
    std::size_t most = 0;
    for (int element = 0; element < count; element += std::min(kStep, std::max(1, count - 1 - element))) {
        const HeapWatch::Held number = heldByMember(text, element, id);
        EXPECT_EQ(number.count, 1) << element;
        EXPECT_GE(number.bytes, sizeof(CVariantInt64)) << element;
        EXPECT_LE(number.bytes, ObjectArena::kLargestBlockSize) << element;
        // A string variant and its string may lie in two blocks.
        const HeapWatch::Held string = heldByMember(text, element, name);
        EXPECT_LE(string.bytes, 2 * ObjectArena::kLargestBlockSize) << element;
        most = std::max({most, number.bytes, string.bytes});
    }
    RecordProperty("mostBytesHeld", static_cast<int>(most));
}

struct Made {
    const char* name;
    std::size_t size;
    P<IBase> (*make)(const String& text);
};

// Strings and variants made on the heap ask for the room of their class and nothing more.
TEST(KeptValues, OfTheHeapTakeTheRoomOfTheirClassAlone)
{
    const Made kinds[] = {
        {"integer", sizeof(CVariantInt64), [](const String&) { return P<IBase>(newObject<CVariantInt64>(7)); }},
        {"double", sizeof(CVariantDouble), [](const String&) { return P<IBase>(newObject<CVariantDouble>(0.5)); }},
        {"boolean", sizeof(CVariantBoolean), [](const String&) { return P<IBase>(newObject<CVariantBoolean>(true)); }},
        {"null", sizeof(CVariantNull), [](const String&) { return P<IBase>(newObject<CVariantNull>()); }},
        {"string variant", sizeof(CVariantString),
         [](const String& text) { return P<IBase>(newObject<CVariantString>(text)); }},
        {"array", sizeof(CVariantArray), [](const String&) { return P<IBase>(newObject<CVariantArray>()); }},
        {"map", sizeof(CVariantMap), [](const String&) { return P<IBase>(newObject<CVariantMap>()); }},
        {"short string", sizeof(CWCharString),
         [](const String&) { return P<IBase>(newObject<CWCharString>(L"abc", 6)); }},
    };
    const String text = "text";
    for (const Made& kind : kinds) {
        const HeapWatch watch;
        P<IBase> object = kind.make(text);
        EXPECT_EQ(watch.held().count, 1) << kind.name;
        EXPECT_EQ(watch.held().bytes, kind.size) << kind.name;
        object.reset();
        EXPECT_EQ(watch.held().count, 0) << kind.name;
        EXPECT_TRUE(watch.isComplete()) << kind.name;
    }
}

} // namespace
} // namespace orlo
