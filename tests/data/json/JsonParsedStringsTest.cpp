/*
 * Checks that strings which come out of the JSON parser behave like strings built directly from
 * the same UTF-16 units, and that a text containing U+0000 parses alike in several encodings. For
 * the first, a generator yields JSON source and expected units side by side, the source is parsed
 * both as an array element and as an object key, and the results are compared after tree and
 * parser have been released. For the second, a zero is inserted at successive places of a few
 * documents, and the outcome must match that of the text before it.
 */
#include "core/errors/CError.h"
#include "core/memory/ObjectArena.h"
#include "core/object/Cast.h"
#include "core/text/StringConversions.h"
#include "core/text/UTF8Bytes.h"
#include "data/json/CJsonParser.h"
#include "data/json/CJsonPrinter.h"
#include "data/variants/CVariantArray.h"
#include "data/variants/CVariantMap.h"
#include "data/variants/ScalarVariants.h"
#include "tests/support/Text.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

// A parsed string holds its text in the string object, right behind it in the parser's arena, or on the heap when the
// two together are too large for one of the arena's objects. Each of them must answer as the same units made directly.

struct Spelling {
    // What stands between the quotes in the JSON source, as UTF-8 with its escapes.
    std::string json;
    std::vector<wchar_t> units;
};

/// `length` units of letters, with one stretch of them spelt as `kind` says.
Spelling spellingOf(int length, int kind)
{
    Spelling spelling;
    // Source and units grow together here, so the loop below can measure its progress by units
    // alone.
    const auto add = [&](const std::string& json, std::initializer_list<wchar_t> units) {
        spelling.json += json;
        spelling.units.insert(spelling.units.end(), units);
    };
    while (static_cast<int>(spelling.units.size()) < length) {
        const int at = static_cast<int>(spelling.units.size());
        const int left = length - at;
        // Kind 1 puts an escape at units 2, 7, 12 and so on, by turns a line feed and U+00E9. Kind
        // 2 ends with a surrogate pair, added when exactly two units are left so that the length
        // is still met. Kinds 3 and 4 put a lone surrogate at the end or the start. Kind 0 meets
        // none of these conditions and stays plain letters.
        if (kind == 1 && at % 5 == 2)
            add(at % 10 == 2 ? "\\n" : "\\u00E9", {at % 10 == 2 ? L'\n' : L'\xE9'});
        else if (kind == 2 && left == 2)
            add("\xF0\x9F\x98\x80", {0xD83D, 0xDE00});
        else if (kind == 3 && left == 1)
            add("\\ud83d", {0xD83D});
        else if (kind == 4 && at == 0)
            add("\\uDC00", {0xDC00});
        else
            add(std::string(1, "abAB xyz"[at % 8]), {static_cast<wchar_t>("abAB xyz"[at % 8])});
    }
    return spelling;
}

std::vector<int> lengthsToTry()
{
    std::vector<int> lengths = {10, 11, 12, 13, 14};
    // Where string object and text outgrow one room of the arena, on either target.
    constexpr int kUnitsInARoom = ObjectArena::kLargestRoom / sizeof(wchar_t);
    // The steps run from 64 units below a room to 2 above it. The last text alone is therefore
    // larger than a room, while the ones before it leave between 4 and 64 units for the string
    // object.
    for (int length = kUnitsInARoom - 64; length <= kUnitsInARoom + 2; length += 6)
        lengths.push_back(length);
    return lengths;
}

/// The characters of a string walked forward, and then backward from its end.
std::u32string walked(const String& text)
{
    // Both walks go into one result, so "ab" gives "abba", and a difference in either direction
    // shows up in a single comparison.
    std::u32string characters;
    for (StringPos at = StringPos::begin; at.index < text->getLength();)
        characters.push_back(text->nextChar(at));
    for (StringPos at = text->getPosition(text->getLength()); at.index > 0;)
        characters.push_back(text->prevChar(at));
    return characters;
}

void expectSameAnswers(const String& parsed, const String& made)
{
    // This counts characters, not units: ten units that end in a surrogate pair have length 9.
    // Sizes in memory are therefore taken from getByteLength below.
    const int length = made->getLength();
    ASSERT_EQ(parsed->getLength(), length);
    // A failed ASSERT leaves this function, so memcmp runs only when both texts have the same
    // number of bytes.
    ASSERT_EQ(parsed->getByteLength(), made->getByteLength());
    EXPECT_EQ(std::memcmp(parsed->getData(), made->getData(), static_cast<std::size_t>(made->getByteLength())), 0);
    ASSERT_TRUE(parsed->isTerminated());
    // The unit right behind the text, found by bytes because a wchar_t is two bytes here. It is
    // read only after isTerminated has been asserted.
    EXPECT_EQ(static_cast<const wchar_t*>(parsed->getData())[made->getByteLength() / 2], L'\0');
    // A string that is already terminated must hand back itself, not a copy; toWCharString is held
    // to the same further down.
    EXPECT_EQ(parsed.getTerminated().get(), parsed.get());
    // The last position lies one behind the final character, where both strings must still agree.
    for (const int at : {0, length / 2, length - 1, length})
        EXPECT_EQ(parsed->charAt(at), made->charAt(at)) << at;
    EXPECT_EQ(walked(parsed), walked(made));

    EXPECT_EQ(parsed->hashCode(), made->hashCode());
    EXPECT_EQ(parsed->compare(*made, StringPos::begin, -1), 0);
    EXPECT_EQ(made->compareTo(parsed.get()), 0);
    EXPECT_TRUE(parsed->equalsAt(*made, 0, -1));
    EXPECT_EQ(parsed->find(U'x', 7).index, made->find(U'x', 7).index);
    EXPECT_EQ(parsed->findLast(L"ab", length).index, made->findLast(L"ab", length).index);
    EXPECT_EQ(parsed->count(U'\U0001F600'), made->count(U'\U0001F600'));
    EXPECT_EQ(utf8(parsed->replaceAll(L"a", L"bb")), utf8(made->replaceAll(L"a", L"bb")));
    EXPECT_EQ(utf8(parsed->prepend("<")->append(L">")), utf8(made->prepend("<")->append(L">")));
    EXPECT_EQ(utf8(parsed->trim(U'a')), utf8(made->trim(U'a')));
    EXPECT_EQ(utf8(parsed->toUpper()), utf8(made->toUpper()));
    EXPECT_EQ(toUTF8Bytes(parsed), toUTF8Bytes(made));
    EXPECT_EQ(toWCharString(parsed).get(), parsed.get());
    EXPECT_EQ(utf8(toUTF8String(parsed)), utf8(toUTF8String(made)));
}

TEST(JsonParsedStrings, AnswerAsTheSameUnitsMadeDirectlyAfterTheirParserIsGone)
{
    const P<CJsonPrinter> printer = newObject<CJsonPrinter>(JsonLayout::compact);
    // Slices are gathered over the whole run and compared at the end, when many later documents
    // have been parsed and the strings they were cut from are gone.
    std::vector<String> slices;
    std::vector<std::string> sliceTexts;
    for (const int length : lengthsToTry()) {
        for (int kind = 0; kind <= 4; ++kind) {
            // Names the length and kind in failures reported from inside expectSameAnswers, which
            // knows neither.
            SCOPED_TRACE(testing::Message() << length << " units of kind " << kind);
            const Spelling spelling = spellingOf(length, kind);
            const String made = String::fromWChars(spelling.units.data(), length);
            String value;
            String key;
            std::string printed;
            {
                // The parser is a temporary and goes at the end of this statement; the tree goes
                // at the closing brace. From there on, value and key must keep their text alive by
                // themselves.
                const P<IVariant> tree = newObject<CJsonParser>()->parse(
                    fromUTF8Bytes("[\"" + spelling.json + "\",{\"" + spelling.json + "\":1}]"));
                const P<CVariantArray> array = castOrThrow<CVariantArray>(tree);
                value = castOrThrow<CVariantString>(array->get(0))->getValue();
                key = castOrThrow<CVariantMap>(array->get(1))->getEntries().front().first;
                printed = utf8(printer->printValue(tree.get()));
            }
            expectSameAnswers(value, made);
            expectSameAnswers(key, made);

            // The same tree built by hand from the direct string, so that the printer's output for
            // parsed strings is compared as well.
            const P<CVariantArray> expected = newObject<CVariantArray>();
            expected->add(newObject<CVariantString>(made));
            const P<CVariantMap> member = newObject<CVariantMap>();
            member->set(made, newObject<CVariantInt64>(1));
            expected->add(member);
            EXPECT_EQ(printed, utf8(printer->printValue(expected.get())));

            // A slice of a slice, whose text must survive although value is released at the end of
            // this round.
            slices.push_back(value.substring(1, length - 1).substring(0, length / 2));
            sliceTexts.push_back(utf8(made.substring(1, length - 1).substring(0, length / 2)));
        }
    }
    for (std::size_t at = 0; at < slices.size(); ++at)
        EXPECT_EQ(utf8(slices[at]), sliceTexts[at]) << at;
}

/// What a parse gives: the tree printed, or the error's description.
std::string outcomeOf(const String& text)
{
    try {
        const P<IVariant> tree = newObject<CJsonParser>()->parse(text);
        // A parse may give no tree without failing, as it does for an empty text, so null gets a
        // spelling of its own.
        return tree ? utf8(newObject<CJsonPrinter>(JsonLayout::compact)->printValue(tree.get())) : "(none)";
    } catch (const CError& error) {
        return "error: " + utf8(error.getDescription());
    }
}

/// The text in each encoding that can hold it.
std::vector<std::pair<const char*, String>> encodingsOf(const std::u32string& text)
{
    std::string utf8Bytes = toUTF8Bytes(String::fromUTF32(text.data(), static_cast<int>(text.size())));
    // Must live until the list is built, because both the UTF-16 and the wide entry are made from
    // its data.
    const String wide = toWCharString(String::fromUTF32(text.data(), static_cast<int>(text.size())));
    const auto* const utf16 = static_cast<const unsigned char*>(wide->getData());
    std::vector<std::pair<const char*, String>> texts = {
        {"UTF-8", fromUTF8Bytes(utf8Bytes)},
        {"UTF-16", String::fromUTF16(utf16, wide->getByteLength())},
        {"UTF-32", String::fromUTF32(text.data(), static_cast<int>(text.size()))},
        {"wide", String::fromWChars(static_cast<const wchar_t*>(wide->getData()), wide->getByteLength() / 2)},
    };
    // Below 0x80 a character is one byte of the same value in Latin-1 and in the code page, so
    // copying the characters to bytes is enough. The sizes are passed along because the text may
    // contain a zero.
    if (std::ranges::all_of(text, [](char32_t character) { return character < 0x80; })) {
        const std::string bytes(text.begin(), text.end());
        texts.emplace_back("Latin-1", String::fromLatin1(bytes.data(), static_cast<int>(bytes.size())));
        texts.emplace_back("code page", String::fromCodePage(bytes.data(), static_cast<int>(bytes.size())));
    }
    return texts;
}

// A text ends at its first U+0000 in every encoding, whether it is widened at once or converted and searched.
TEST(JsonParsedStrings, EndAtTheFirstU0000InEveryEncoding)
{
    const std::u32string documents[] = {
        U"{\"key\":[\"plain text\",true,-1.5]}",
        U"x [\"b\u00e9\U0001F600 and more\",{\"\u4e2d\":null}]",
        U"{\"a\" 1}",
    };
    for (const std::u32string& document : documents) {
        // The zero also goes behind the last character, where the whole document must be read as
        // if nothing followed.
        for (std::size_t cut = 0; cut <= document.size(); ++cut) {
            std::u32string text = document;
            text.insert(cut, 1, U'\0');
            const std::u32string before = document.substr(0, cut);
            // A text that starts with U+0000 is not empty, so it fails with an error, whereas a
            // truly empty one parses to null. The expectation for cut 0 is therefore written out.
            const std::string expected = before.empty()
                ? "error: unexpected end of stream"
                : outcomeOf(String::fromUTF32(before.data(), static_cast<int>(cut)));
            for (const auto& [encoding, encoded] : encodingsOf(text))
                EXPECT_EQ(outcomeOf(encoded), expected) << encoding << ", U+0000 at " << cut;
        }
    }
}

} // namespace
} // namespace orlo
