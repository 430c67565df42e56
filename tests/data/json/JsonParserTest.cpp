/*
 * Pins down what the JSON parser accepts, what it makes of it and how it refuses the rest. Most
 * cases go through three small helpers: one parses a text, one wraps a single value in an array
 * and takes it out again, and one prints the parsed tree compactly, so that trees can be compared
 * as text. Tables of inputs and expected results cover leniency, numbers and error descriptions;
 * other tests cover member order, lifetime of strings, nesting depth, reading from a stream and
 * very large input.
 */
#include "core/errors/CCastError.h"
#include "core/errors/CEndOfStreamError.h"
#include "core/errors/CParseError.h"
#include "core/memory/ObjectArena.h"
#include "core/object/Cast.h"
#include "core/text/UTF8Bytes.h"
#include "data/json/CJsonParser.h"
#include "data/json/CJsonParserError.h"
#include "data/json/CJsonPrinter.h"
#include "data/streams/CStringInStream.h"
#include "data/variants/CVariantArray.h"
#include "data/variants/CVariantMap.h"
#include "data/variants/ScalarVariants.h"
#include "tests/support/Errors.h"

#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

P<IVariant> parse(const std::string& text)
{
    // The parser is a temporary, so the trees used in these tests have already outlived theirs.
    return newObject<CJsonParser>()->parse(fromUTF8Bytes(text));
}

P<IVariant> parseElement(const std::string& text)
{
    // The array around the value goes as soon as this returns; only the element is kept.
    return castOrThrow<CVariantArray>(parse('[' + text + ']'))->get(0);
}

std::string reprint(const std::string& text)
{
    // The print is in key order without spaces, so an expected text must be written that way too.
    return utf8(newObject<CJsonPrinter>(JsonLayout::compact)->printValue(parse(text).get()));
}

TEST(JsonParser, ReadsDocumentsAndIsLenientAroundThem)
{
    // Among the liberties pinned here: text around the document is ignored, null may be written in
    // capitals, a lone minus reads as 0, and a raw line break may stand inside a string.
    const std::pair<const char*, const char*> cases[] = {
        {" {\t\"b\" : [ true ,false,\r\nnull ] , \"a\":{ } } ", R"({"a":{},"b":[true,false,null]})"},
        {"prose [1] and more [", "[1]"},
        {R"({"a":1,"a":2})", R"({"a":2})"},
        {"[NULL,nUll,-]", "[null,null,0]"},
        {R"(["\u0041\U00e9\ud83d\uDE00\/\"\\\b\f\n\r\t"])", R"(["Aé😀/\"\\\b\f\n\r\t"])"},
        {"[\"raw\nbreak\",\"\"]", R"(["raw\nbreak",""])"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(reprint(text), expected);
    // An empty text gives no tree, while text without a document in it is an error, as a later
    // test expects.
    EXPECT_EQ(parse(""), nullptr);
}

// Objects of the same keys are sorted once and then reordered as the first was; long ones sort differently from short.
TEST(JsonParser, SortsTheMembersOfEachObjectAndKeepsTheLastOfEqualKeys)
{
    // The objects change course on purpose: the same key order twice, then a repeated "b" whose 6
    // must win over 5, the first order again, keys already sorted, and an object nested in a
    // member.
    EXPECT_EQ(
        reprint(R"([{"b":1,"a":2},{"b":3,"a":4},{"b":5,"b":6,"a":7},{"b":8,"a":9},{"a":0,"b":0},{"b":{"b":1,"a":2}}])"),
        R"([{"a":2,"b":1},{"a":4,"b":3},{"a":7,"b":6},{"a":9,"b":8},{"a":0,"b":0},{"b":{"a":2,"b":1}}])");

    std::string text = "{";
    std::map<std::string, int> expected;
    // Keys arrive in descending order, 41 of them, and two repeats follow at the end. The map
    // sorts them as text, k1, k10, k11 and so on before k2, and the parser must do the same.
    for (int key = 40; key >= 0; --key) {
        text += "\"k" + std::to_string(key) + "\":" + std::to_string(key) + ',';
        expected["k" + std::to_string(key)] = key;
    }
    text += R"("k7":-1,"k33":-2})";
    expected["k7"] = -1;
    expected["k33"] = -2;
    std::string printed = "{";
    for (const auto& [key, value] : expected)
        printed += '"' + key + "\":" + std::to_string(value) + ',';
    // Replaces the comma left behind the last member.
    printed.back() = '}';
    EXPECT_EQ(reprint(text), printed);
}

// Strings short enough for the string object itself, and longer ones whose text lies behind it, outlive their tree and
// its parser, and so do the slices of them.
TEST(JsonParser, KeepsStringsOfEveryLengthAfterTheirDocument)
{
    std::vector<P<IString>> texts;
    std::vector<P<IString>> slices;
    std::string expected;
    for (int length = 0; length <= 30; ++length) {
        std::string text;
        for (int at = 0; at < length; ++at)
            text += at % 7 == 3 ? "\xF0\x9F\x98\x80" : std::string(1, static_cast<char>('a' + (length + at) % 26));
        expected += text;
        const P<IVariant> element = parseElement('"' + text + '"');
        const String value = castOrThrow<CVariantString>(element)->getValue();
        // Holds the string object itself; the variant around it is released at the end of the
        // round.
        texts.push_back(value.get());
        slices.push_back(value->substring(length / 2));
    }
    std::string actual;
    for (const P<IString>& text : texts)
        actual += utf8(text);
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(utf8(slices.back()), utf8(texts.back()->substring(15)));
    // Characters are counted, not units: four of the thirty are surrogate pairs.
    EXPECT_EQ(texts.back()->getLength(), 30);

    // Too long for a room of the arena.
    const std::string longText(ObjectArena::kLargestRoom * 3, 'x');
    const String value = castOrThrow<CVariantString>(parseElement('"' + longText + '"'))->getValue();
    EXPECT_EQ(utf8(value), longText);
}

// A parsed value tells its class as one made directly does, in its text and in a failed cast.
TEST(JsonParser, NamesEachValueByItsOwnClass)
{
    const P<IVariant> tree = parse(R"({"n":1,"s":"text","a":[]})");
    // A plain reference into the map, valid as long as tree holds it.
    const auto& members = *castOrThrow<CVariantMap>(tree);
    EXPECT_EQ(P<IBase>(tree)->toString(), "orlo::CVariantMap object");
    EXPECT_EQ(P<IBase>(members.get("s"))->toString(), "orlo::CVariantString object");
    EXPECT_EQ(P<IBase>(members.get("a"))->toString(), "orlo::CVariantArray object");
    EXPECT_EQ(descriptionOf<CCastError>([&] { castOrThrow<CVariantMap>(members.get("n")); }),
              "Error casting a 'orlo::CVariantInt64' object to 'orlo::CVariantMap'.");
}

TEST(JsonParser, ReadsWholeNumbersExactly)
{
    // The cast below also checks the class, so 2.0 and 20e-1 must arrive as integers. An exponent
    // without digits counts as none. 9007199254740993 is 2^53 + 1, which a double cannot hold, so
    // a detour through one would give a neighbouring number.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"-0", 0},
        {"2.0", 2},
        {"1e1", 10},
        {"20e-1", 2},
        {"7e", 7},
        {"9007199254740993", 9'007'199'254'740'993},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(castOrThrow<CVariantInt64>(parseElement(text))->getValue(), value) << text;
}

TEST(JsonParser, RoundsOtherNumbersCorrectly)
{
    // 9223372036854775808 is one more than INT64_MAX and so becomes a double. So does 1e+2,
    // although 1e1 above is read as an integer. 0x1p-1074 is the smallest positive double, and an
    // exponent far below the range gives zero, not an error.
    const std::pair<const char*, double> cases[] = {
        {"1.000001", 1.000001},
        {"1e-1", 0.1},
        {"-15E-1", -1.5},
        {"1e+2", 100.0},
        {"0.30000000000000004", 0.30000000000000004},
        {"9223372036854775808", 9223372036854775808.0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4.9e-324", 0x1p-1074},
        {"1e-99999999999999999999", 0.0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(castOrThrow<CVariantDouble>(parseElement(text))->getValue(), value) << text;
}

// Numbers of few digits take a shorter way to their double than the others; both must reach the nearest one.
TEST(JsonParser, RoundsNumbersOfFewDigitsAsTheOthers)
{
    // The fixed seed gives the same numbers in each run, so a failure can be repeated.
    std::mt19937 random(17);
    const auto digits = [&](std::uint32_t count) {
        std::string text;
        for (std::uint32_t i = 0; i < count; ++i)
            text.push_back(static_cast<char>('0' + random() % 10));
        return text;
    };
    for (int round = 0; round < 20'000; ++round) {
        // A fraction that ends in a digit other than zero makes the number a double.
        std::string text = std::to_string(random() % 100'000'000) + '.' + digits(random() % 9) + '7';
        // Half of the numbers, roughly, get an exponent from -30 to 30. The cast to int comes
        // before the subtraction, which would wrap around below zero in the generator's unsigned
        // type.
        if (random() % 2 == 0)
            text += 'e' + std::to_string(static_cast<int>(random() % 61) - 30);
        // The comparison is exact, with strtod as the measure; a result off by one last bit fails.
        EXPECT_EQ(castOrThrow<CVariantDouble>(parseElement(text))->getValue(), std::strtod(text.c_str(), nullptr))
            << text;
    }
}

TEST(JsonParser, ReportsFaultsOfTheGrammar)
{
    // Descriptions are compared to the letter, so their wording here has to match the parser's
    // messages exactly.
    const std::pair<const char*, const char*> cases[] = {
        {"[1,]", "unknown object for parse value"},
        {R"(["\x"])", "unknown char in excaped string: x"},
        {R"(["\)", "unexspected end of stream"},
        {R"(["\u00)", "stream size to small for reading unicode char"},
        {R"(["\u004"])", "could not parse unicode escaped string"},
        {R"(["\u004ı"])", "could not parse unicode escaped string"},
        {"[True]", "could not parse boolean value"},
        {"[1e309]", "number out of range"},
        {"[1e99999999999999999999]", "number out of range"},
    };
    for (const auto& [text, description] : cases)
        EXPECT_EQ(descriptionOf<CJsonParserError>([&] { parse(text); }), description) << text;
}

TEST(JsonParser, ReportsWrongAndMissingCharacters)
{
    // Positions count bytes of UTF-16 up to and including the character found: in [01] the 1 is
    // the third character, hence 6, and the brace in the next case is the eighth, hence 16.
    const std::pair<const char*, const char*> cases[] = {
        {"no document", "unexpected end of stream"},
        {R"(["open)", "unexpected end of stream"},
        {"[1 ", "end of stream found while advancing ignored chars"},
        {"[01]", "Expected char ']' not found at postion 6 - found '1'"},
        {R"({"a":1,})", "Expected char '\"' not found at postion 16 - found '}'"},
        {"[nil]", "Expected char 'u' not found at postion 6 - found 'i'"},
    };
    for (const auto& [text, description] : cases)
        EXPECT_EQ(descriptionOf<CParseError>([&] { parse(text); }), description) << text;
    // Ending inside a word such as true raises a different class of error than ending between
    // values.
    EXPECT_THROW(parse("[tr"), CEndOfStreamError);
}

TEST(JsonParser, Nests512LevelsAndNoMore)
{
    const auto nested = [](std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    // The limit is checked from both sides, 512 accepted and 513 refused; far deeper text must end
    // in the same error.
    EXPECT_EQ(reprint(nested(512)), nested(512));
    EXPECT_THROW(parse(nested(513)), CJsonParserError);
    EXPECT_THROW(parse(nested(100'000)), CJsonParserError);
}

TEST(JsonParser, LeavesAStreamRightBehindTheDocument)
{
    const auto stream = newObject<CStringInStream>(LR"([1]{"a":2} rest)");
    const auto parser = newObject<CJsonParser>();
    EXPECT_EQ(parser->parse(*stream)->toString(), "1");
    // Three characters of two bytes each. The second document adds seven more, which makes 20, and
    // the rest stays unread.
    EXPECT_EQ(stream->getPosition(), 6U);
    EXPECT_EQ(castOrThrow<CVariantMap>(parser->parse(*stream))->getInt64("a", 0), 2);
    EXPECT_EQ(stream->getPosition(), 20U);
}

// At these sizes, work that grows with the square of the text would run into the test's time limit.
TEST(JsonParser, ReadsAndPrintsHugeContainers)
{
    std::string array = "[0";
    for (int i = 1; i < 1'000'000; ++i)
        array += ",7";
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of two million
    // characters.
    EXPECT_TRUE(reprint(array + ']') == array + ']');

    std::string object = R"({"":0)";
    for (int i = 100'000; i > 1; --i)
        object += ",\"" + std::to_string(i) + "\":0";
    // Sorting moves the members but keeps their total length, so comparing sizes is enough; the
    // one more is the closing brace.
    EXPECT_EQ(reprint(object + '}').size(), object.size() + 1);
}

} // namespace
} // namespace orlo
