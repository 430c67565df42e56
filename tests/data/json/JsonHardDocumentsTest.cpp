/*
 * Feeds the JSON parser byte strings at the limits of encoding, number range and nesting, and
 * compares results or error texts exactly. Helpers turn both outcomes into plain ASCII: `spelt`
 * writes UTF-16 units as escapes, `parsedString` takes the first element of an array, and
 * `failureOf` puts the kind of exception before its text. Some tests also print the parsed tree
 * again to check that nothing was lost on the way.
 */
#include "core/errors/CEndOfStreamError.h"
#include "core/errors/CParseError.h"
#include "core/object/Cast.h"
#include "core/text/StringConversions.h"
#include "core/text/UTF8Bytes.h"
#include "data/json/CJsonParser.h"
#include "data/json/CJsonParserError.h"
#include "data/json/CJsonPrinter.h"
#include "data/variants/CVariantArray.h"
#include "data/variants/CVariantMap.h"
#include "data/variants/ScalarVariants.h"
#include "tests/support/Text.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

// Documents at the edges of what a file may hold, read as a file's bytes. Malformed UTF-8 is left out byte by byte,
// surrogates spelt in UTF-8 are left out, overlong forms stand for their character, and the text ends at its first
// U+0000 however it is spelt. Positions in error texts count two bytes for each UTF-16 unit before them, and a lone
// surrogate that an error text quotes drops out of it.

P<IVariant> parseBytes(const std::string& bytes)
{
    return newObject<CJsonParser>()->parse(fromUTF8Bytes(bytes));
}

/// The text's UTF-16 units, with every unit beyond ASCII as its escape, so that lone surrogates show.
std::string spelt(const String& text)
{
    const String wide = toWCharString(text);
    const auto* const units = static_cast<const wchar_t*>(wide->getData());
    std::string result;
    // Each unit is two bytes, and the loop goes by units rather than characters, so a surrogate
    // pair appears as two escapes.
    for (int i = 0; i < wide->getByteLength() / 2; ++i) {
        if (units[i] >= 0x20 && units[i] < 0x7F) {
            result.push_back(static_cast<char>(units[i]));
            continue;
        }
        // Room for backslash, `u`, four hex digits and the closing zero, seven in all.
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(units[i]));
        result += escape;
    }
    return result;
}

std::string parsedString(const std::string& bytes)
{
    // The tree is kept in a variable because the casts below only look into it and do not replace
    // its owner.
    const P<IVariant> tree = parseBytes(bytes);
    const P<IVariant> element = castOrThrow<CVariantArray>(tree)->get(0);
    return spelt(castOrThrow<CVariantString>(element)->getValue());
}

/// The class of what the parse throws and its text, spelt.
std::string failureOf(const std::string& bytes)
{
    // Exceptions of other classes are not caught here and fail the test that called.
    try {
        parseBytes(bytes);
    } catch (const CJsonParserError& error) {
        return "json: " + spelt(error.getDescription());
    } catch (const CParseError& error) {
        return "parse: " + spelt(error.getDescription());
    } catch (const CEndOfStreamError&) {
        return "end of stream";
    }
    return "(nothing was thrown)";
}

TEST(JsonHardDocuments, GiveTheUnitsOfTheirStrings)
{
    // Overlong forms are decoded before the parser looks at them, so they can act as syntax: E0 80
    // A2 is a quote and closes the string, and E0 81 AE after a backslash is `n`, which gives a
    // line feed. C1 81 and E0 81 81 both give 0x41, the letter A. F4 8F BF BF is U+10FFFF, the
    // last code point, while F4 90 80 80 lies beyond it and is left out. Literals are split before
    // `b` and `c` because a hex escape would take these letters as further digits.
    const std::pair<std::string, std::string> cases[] = {
        {R"(["\ud800"])", "\\ud800"},
        {R"(["\udc00\ud800"])", "\\udc00\\ud800"},
        {R"(["\ud83d\ude00\uDBFF"])", "\\ud83d\\ude00\\udbff"},
        {R"(["a\u0000b"])", "a\\u0000b"},
        {R"(["\u00E9\uffff"])", "\\u00e9\\uffff"},
        {"[\"\xF0\x9F\x98\x80\xC3\xA9\xE2\x82\xAC\"]", "\\ud83d\\ude00\\u00e9\\u20ac"},
        {"[\"\xF4\x8F\xBF\xBF\"]", "\\udbff\\udfff"},
        {"[\"a\xFF"
         "b\x80"
         "c\"]",
         "abc"},
        {"[\"a\xE2\x82"
         "b\"]",
         "ab"},
        {"[\"\xF4\x90\x80\x80\xF8\x88\x80\x80\x80"
         "x\"]",
         "x"},
        {"[\"\xED\xA0\x80\xED\xBF\xBF"
         "x\"]",
         "x"},
        {"[\"\xC1\x81\xE0\x81\x81\xC0\x80"
         "x\"]",
         "AAx"},
        {"[\"a\xE0\x80\xA2]", "a"},
        {"[\"\\\xE0\x81\xAE\"]", "\\u000a"},
        {"[\"tab\there\x01\x1F\"]", "tab\\u0009here\\u0001\\u001f"},
    };
    for (const auto& [bytes, units] : cases)
        EXPECT_EQ(parsedString(bytes), units) << bytes;
}

TEST(JsonHardDocuments, KeepKeysAsTheyAreSpelt)
{
    // Two pairs of keys become equal once read: FF is left out, so the first key is `k`, and the
    // raw and the escaped e-acute are the same unit. The later value wins in both, 5 over 1 and 4
    // over 3.
    const P<IVariant> tree =
        parseBytes("{\"\xFFk\":1,\"\\ud800\":2,\"\xC3\xA9\":3,\"\\u00e9\":4,\"k\":5,\"\xF0\x9F\x98\x80\":6}");
    const auto* const map = castOrThrow<CVariantMap>(tree);
    std::vector<std::string> keys;
    for (const auto& [key, value] : map->getEntries())
        keys.push_back(spelt(key) + '=' + utf8(value->toString()));
    // The entries come in the order of their keys' units, 6B, E9, D800, D83D, and not in that of
    // the document.
    const std::vector<std::string> expected = {"k=5", "\\u00e9=4", "\\ud800=2", "\\ud83d\\ude00=6"};
    EXPECT_EQ(keys, expected);
}

TEST(JsonHardDocuments, CompareHashAndPrintAsTheirUnits)
{
    // D800 is followed by no low surrogate and DC00 comes after a complete pair, so both are
    // alone. The six units therefore hold three characters: `a`, the e-acute and the emoji.
    // Comparison and hash must nevertheless take in the lone ones.
    const std::vector<wchar_t> units = {'a', 0xD800, 0xE9, 0xD83D, 0xDE00, 0xDC00};
    const String expected = String::fromWChars(units.data(), static_cast<int>(units.size()));
    for (const std::string document :
         {"[\"a\\ud800\xC3\xA9\xF0\x9F\x98\x80\\udc00\"]", "[\"a\\ud800\\u00e9\\ud83d\\ude00\\udc00\"]"}) {
        const P<IVariant> array = parseBytes(document);
        const String parsed = castOrThrow<CVariantString>(castOrThrow<CVariantArray>(array)->get(0))->getValue();
        EXPECT_EQ(parsed->compare(*expected), 0) << document;
        EXPECT_EQ(parsed->hashCode(), expected->hashCode()) << document;
        // Lone surrogates are units but no characters.
        EXPECT_EQ(parsed->getLength(), 3) << document;
    }
    // Checks the way back to bytes. Lone surrogates have no UTF-8 form and are printed as escapes,
    // while complete pairs and the e-acute become raw UTF-8. An escaped slash returns without its
    // backslash; quote and backslash keep theirs.
    const P<IVariant> tree = parseBytes("{\"\\ud800\xC3\xA9\":[\"\xF0\x9F\x98\x80\\udfff\",\"\\\"\\/\\\\\"]}");
    EXPECT_EQ(toUTF8Bytes(newObject<CJsonPrinter>(JsonLayout::compact)->printValue(tree.get())),
              "{\"\\ud800\xC3\xA9\":[\"\xF0\x9F\x98\x80\\udfff\",\"\\\"/\\\\\"]}");
}

TEST(JsonHardDocuments, ReadNumbersAtTheEdges)
{
    // The type is part of each expectation, since equal values may come as integer or double. A
    // missing fraction or exponent is tolerated, as in `1.` and `1e+`. The lowest 64-bit integer
    // ends in 808, so the number ending in 809 becomes a double. A value too small for a double
    // turns into zero and keeps its sign, which only the double form can show.
    const std::pair<const char*, const char*> cases[] = {
        {"[1.]", "int 1"},
        {"[1.e5]", "double 100000"},
        {"[1e+]", "int 1"},
        {"[-0.0]", "int 0"},
        {"[-1e-400]", "double -0"},
        {"[0.000e999999999999]", "double 0"},
        {"[10e-1]", "int 1"},
        {"[100e-1]", "int 10"},
        {"[-9223372036854775809]", "double -9.22337e+18"},
        {"[123456789012345678]", "int 123456789012345678"},
        {"[1234567890123456789]", "int 1234567890123456789"},
        {"[12345678901234567890]", "double 1.23457e+19"},
        {"[2.5000e1]", "double 25"},
    };
    for (const auto& [text, expected] : cases) {
        const P<IVariant> array = parseBytes(text);
        const P<IVariant> element = castOrThrow<CVariantArray>(array)->get(0);
        std::string shown;
        // The cast yields null for another type, so an integer is tried first; an element that is
        // neither integer nor double makes the second cast throw.
        if (const auto integer = cast<CVariantInt64>(element))
            shown = "int " + std::to_string(integer->getValue());
        else {
            char number[32];
            // `%g` shows six significant digits, which is why the large doubles appear rounded in
            // the table.
            std::snprintf(number, sizeof number, "double %g", castOrThrow<CVariantDouble>(element)->getValue());
            shown = number;
        }
        EXPECT_EQ(shown, expected) << text;
    }
}

TEST(JsonHardDocuments, FailWithTheirTextsAndPositions)
{
    // Positions include the character found. In the first case bracket, quote, e-acute, quote and
    // `x` are five units, hence 10; the emoji in the second takes two units, hence 12; and the
    // left-out bytes in the third count nothing, hence 8. The escape cases depend on units too:
    // `0` and an emoji are three, too few for a code, whereas `00` and an emoji are four and fail
    // only as digits. The case built with an explicit length of 5 does so to keep its zero byte,
    // at which a plain literal would end.
    const std::pair<std::string, std::string> cases[] = {
        {"[\"\xC3\xA9\"x]", "parse: Expected char ']' not found at postion 10 - found 'x'"},
        {"[\"\xF0\x9F\x98\x80\"x]", "parse: Expected char ']' not found at postion 12 - found 'x'"},
        {"[\"\xFF\xFE\"x]", "parse: Expected char ']' not found at postion 8 - found 'x'"},
        {"\xFF\xC3\xA9 [1 x]", "parse: Expected char ']' not found at postion 12 - found 'x'"},
        {"[1\xC3\xA9]", "parse: Expected char ']' not found at postion 6 - found '\\u00e9'"},
        {"[1\xF0\x9F\x98\x80]", "parse: Expected char ']' not found at postion 6 - found ''"},
        {"[-01]", "parse: Expected char ']' not found at postion 8 - found '1'"},
        {"{\"a\" \xE0\x80\xBA 1 x}", "parse: Expected char '}' not found at postion 20 - found 'x'"},
        {"[\"\\\xC3\xA9\"]", "json: unknown char in excaped string: \\u00e9"},
        {"[\"\\\xF0\x9F\x98\x80\"]", "json: unknown char in excaped string: "},
        {"[\"\\u0\xF0\x9F\x98\x80", "json: stream size to small for reading unicode char"},
        {"[\"\\u00\xF0\x9F\x98\x80\"]", "json: could not parse unicode escaped string"},
        {"[\"\\u+041\"]", "json: could not parse unicode escaped string"},
        {"[\"\\u-041\"]", "json: could not parse unicode escaped string"},
        {"[t\xF0\x9F\x98\x80x]", "json: could not parse boolean value"},
        {"[tru\xF0\x9F\x98\x80]", "json: could not parse boolean value"},
        {"[t\xF0\x9F\x98\x80", "end of stream"},
        {"[.5]", "json: unknown object for parse value"},
        {"[+1]", "json: unknown object for parse value"},
        {"[\xC3\xA9]", "json: unknown object for parse value"},
        {"[\"a\xE0\x80\x80\"]", "parse: unexpected end of stream"},
        {std::string("[\"a\0\"]", 5), "parse: unexpected end of stream"},
        {"[1 \xF0\x9F\x98\x80", "parse: Expected char ']' not found at postion 8 - found ''"},
        {"[1 \xED\xA0\x80\xFF", "parse: end of stream found while advancing ignored chars"},
        {"{\"a\":1e309}", "json: number out of range"},
        {"{\"a\":-1e400}", "json: number out of range"},
        {"\xF0\x9F\x98\x80", "parse: unexpected end of stream"},
    };
    for (const auto& [bytes, failure] : cases)
        EXPECT_EQ(failureOf(bytes), failure) << bytes;
}

TEST(JsonHardDocuments, NestObjectsAndArraysAlike)
{
    std::string openings;
    std::string closings;
    // Each round opens an object and an array, so 256 rounds nest 512 levels, which must parse and
    // print back unchanged. The extra array around them below makes 513 and is refused, so objects
    // and arrays count towards the same limit.
    for (int level = 0; level < 256; ++level) {
        openings += "{\"\xC3\xA9\":[";
        closings += "]}";
    }
    EXPECT_EQ(
        toUTF8Bytes(newObject<CJsonPrinter>(JsonLayout::compact)->printValue(parseBytes(openings + closings).get())),
        openings + closings);
    EXPECT_EQ(failureOf("[" + openings + closings + "]"), "json: nested too deeply");
}

} // namespace
} // namespace orlo
