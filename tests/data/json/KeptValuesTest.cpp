#include "core/memory/ObjectArena.h"
#include "core/object/Cast.h"
#include "core/text/EncodedStrings.h"
#include "core/text/UTF8Bytes.h"
#include "data/json/CJsonParser.h"
#include "data/variants/CVariantArray.h"
#include "data/variants/CVariantMap.h"
#include "data/variants/ScalarVariants.h"
#include "tests/data/json/HeapWatch.h"
#include "tests/support/ProcessMemory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

/// What a member of one element of the document holds of the heaps once the document and its parser are gone.
std::size_t heldByMember(const std::string& text, int element, const String& key)
{
    const std::size_t before = heapBytes();
    P<IVariant> kept;
    {
        const P<IVariant> tree = newObject<CJsonParser>()->parse(fromUTF8Bytes(text));
        const auto& elements = *castOrThrow<CVariantArray>(tree);
        kept = castOrThrow<CVariantMap>(elements.get(element))->get(key);
    }
    return heapBytes() - before;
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
        const std::size_t number = heldByMember(text, element, id);
        EXPECT_GE(number, sizeof(CVariantInt64)) << element;
        EXPECT_LE(number, ObjectArena::kLargestBlockSize) << element;
        // A string variant and its string may lie in two blocks.
        const std::size_t string = heldByMember(text, element, name);
        EXPECT_LE(string, 2 * ObjectArena::kLargestBlockSize) << element;
        most = std::max({most, number, string});
    }
    RecordProperty("mostBytesHeld", static_cast<int>(most));
}

/// A document whose last element is an object of eight keys. Each key first appears in an object of its own, and about
/// 5 KB of small strings lie between one of those objects and the next.
std::string keysFarApart()
{
    constexpr int kKeys = 8;
    constexpr int kStringsBetween = 850;
    std::string text = "[";
    std::string last = "{";
    for (int at = 0; at < kKeys; ++at) {
        const std::string key = "\"key" + std::to_string(at) + '"';
        text += '{' + key + ":0},";
        for (int string = 0; string < kStringsBetween; ++string)
            text += "\"abc\",";
        last += (at ? "," : "") + key + ':' + std::to_string(at);
    }
    return text + last + "}]";
}

// The keys of a kept object lie with its members, however far back in the document they first appeared.
TEST(KeptValues, AnObjectHoldsItsOwnBlocksKeysAndAll)
{
    const std::string text = keysFarApart();
    newObject<CJsonParser>()->parse(fromUTF8Bytes(text));
    const std::size_t before = heapBytes();
    P<CVariantMap> kept;
    {
        const P<IVariant> tree = newObject<CJsonParser>()->parse(fromUTF8Bytes(text));
        const auto& elements = *castOrThrow<CVariantArray>(tree);
        kept = castOrThrow<CVariantMap>(elements.get(elements.getCount() - 1));
    }
    const std::size_t held = heapBytes() - before;
    const CVariantMap::Entries& members = kept->getEntries();
    ASSERT_EQ(members.size(), 8U);
    EXPECT_EQ(kept->getInt64("key7", -1), 7);
    // Its keys, which recur beyond their blocks, lie on the heap on their own.
    EXPECT_LE(held,
              2 * ObjectArena::kLargestBlockSize
                  + members.size() * (sizeof(CVariantMap::Entry) + sizeof(CWCharString)));
    RecordProperty("bytesHeld", static_cast<int>(held));
}

// A parser kept for the next document holds nothing of the one that it read, its text included.
TEST(KeptValues, AParserKeepsNothingOfTheDocumentThatItRead)
{
    const P<CJsonParser> parser = newObject<CJsonParser>();
    // The first document lets the parser's own room for reading grow; the second would let go of the first's text.
    parser->parse(fromUTF8Bytes(settings()));
    parser->parse(String("[]"));
    const std::size_t before = heapBytes();
    parser->parse(fromUTF8Bytes(settings()));
    EXPECT_EQ(heapBytes(), before);
}

constexpr int kDocuments = 2'000;

/// Reads kDocuments documents, keeps one number of each, says how far the process grew, and ends it: with 0 when that
/// was no more than twice what the blocks of those numbers take, since the rest of each document goes back.
[[noreturn]] void readAndKeep(bool isParserShared)
{
    const String id = "id";
    P<CJsonParser> parser = newObject<CJsonParser>();
    std::vector<P<IVariant>> kept;
    kept.reserve(kDocuments);
    const std::size_t before = committedBytes();
    for (int document = 0; document < kDocuments; ++document) {
        if (!isParserShared)
            parser = newObject<CJsonParser>();
        // Each text is built anew in a buffer that grows, as a file's is.
        const P<IVariant> tree = parser->parse(fromUTF8Bytes(settings()));
        const auto& elements = *castOrThrow<CVariantArray>(tree);
        kept.push_back(castOrThrow<CVariantMap>(elements.get(document % elements.getCount()))->get(id));
    }
    const std::size_t after = committedBytes();
    const std::size_t growth = after - std::min(after, before);
    std::fprintf(stderr, "grew by %zu KiB\n", growth / 1024);
    std::exit(growth <= 2 * kDocuments * ObjectArena::kLargestBlockSize ? 0 : 1);
}

// Many documents read in turn, one small value kept from each, leave the process little larger than those values'
// blocks, whether one parser reads them all or each has its own. Each reading has a process of its own, since how a
// heap lays out what comes depends on all that came before.
TEST(KeptValues, LeaveTheRestOfEachDocumentToTheProcess)
{
    EXPECT_EXIT(readAndKeep(true), testing::ExitedWithCode(0), "grew by") << "one parser for all";
    EXPECT_EXIT(readAndKeep(false), testing::ExitedWithCode(0), "grew by") << "a parser for each";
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
