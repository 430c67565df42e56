#include "core/object/Cast.h"
#include "core/text/UTF8Bytes.h"
#include "data/json/CJsonParser.h"
#include "data/json/CJsonPrinter.h"
#include "data/variants/CVariantArray.h"
#include "data/variants/CVariantMap.h"
#include "data/variants/ScalarVariants.h"
#include "tests/support/Text.h"

#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

String unitsOf(const std::vector<wchar_t>& units)
{
    return String::fromWChars(units.data(), static_cast<int>(units.size()));
}

/// The UTF-16 units of a text, lone surrogates included.
std::vector<wchar_t> unitsIn(const String& text)
{
    const auto* const units = static_cast<const wchar_t*>(text->getData());
    EXPECT_TRUE(text->hasEncoding(kUTF16EncodingId));
    return {units, units + text->getByteLength() / 2};
}

String print(const P<IVariant>& tree, JsonLayout layout = JsonLayout::compact)
{
    return newObject<CJsonPrinter>(layout)->printValue(tree.get());
}

/// As a file holds it.
P<IVariant> parseBytes(const std::string& bytes)
{
    return newObject<CJsonParser>()->parse(fromUTF8Bytes(bytes));
}

TEST(JsonRoundTrip, KeepsLoneSurrogatesAsKeysAndAsValues)
{
    const std::pair<std::vector<wchar_t>, const char*> cases[] = {
        {{0xD800}, R"(\ud800)"},
        {{0xDFFF}, R"(\udfff)"},
        {{'a', 0xD800, 'b', 0xDC00, 'c'}, R"(a\ud800b\udc00c)"},
        {{0xDC00, 0xD800}, R"(\udc00\ud800)"},
        {{0xD83D, 0xD83D, 0xDE00}, "\\ud83d\xF0\x9F\x98\x80"},
        {{0xD83D, 0xDE00, 0xDE00}, "\xF0\x9F\x98\x80\\ude00"},
        {{0xDBFF, '"'}, R"(\udbff\")"},
    };
    for (const auto& [units, escaped] : cases) {
        const auto map = newObject<CVariantMap>();
        map->setString(unitsOf(units), unitsOf(units));
        map->setString(L"", L"empty");
        const std::string expected = std::string(R"({"":"empty",")") + escaped + R"(":")" + escaped + R"("})";

        const std::string printed = toUTF8Bytes(print(map));
        EXPECT_EQ(printed, expected);
        const P<CVariantMap> copy = castOrThrow<CVariantMap>(parseBytes(printed));
        ASSERT_EQ(copy->getEntries().size(), 2U) << expected;
        EXPECT_EQ(unitsIn(copy->getString(unitsOf(units), {})), units) << expected;
        const P<IArray> keys = copy->getKeys();
        EXPECT_EQ(unitsIn(castOrThrow<IString>(keys->get(1))), units) << expected;
    }
}

// UTF-8 text can hold a surrogate's three bytes, which a file cannot: it would no longer be UTF-8, and all of its
// text would be read as code-page text. The printer writes the escape, which reads back as that unit.
TEST(JsonRoundTrip, EscapesTheSurrogatesThatUTF8TextHolds)
{
    const std::tuple<const char*, const char*, std::vector<wchar_t>> cases[] = {
        {"\xED\xA0\x80", R"(\ud800)", {0xD800}},
        {"a\xED\xBF\xBF"
         "b\xC3\xA9",
         "a\\udfffb\xC3\xA9",
         {'a', 0xDFFF, 'b', 0xE9}},
        {"\xED\xA0\xBD\xED\xB8\x80", R"(\ud83d\ude00)", {0xD83D, 0xDE00}}, // CESU-8 of U+1F600
    };
    for (const auto& [bytes, escaped, units] : cases) {
        const auto array = newObject<CVariantArray>();
        array->add(newObject<CVariantString>(String::fromUTF8(bytes)));

        const std::string printed = toUTF8Bytes(print(array));
        EXPECT_EQ(printed, std::string(R"([")") + escaped + R"("])");
        const P<CVariantArray> copy = castOrThrow<CVariantArray>(parseBytes(printed));
        ASSERT_EQ(copy->getCount(), 1) << escaped;
        EXPECT_EQ(unitsIn(castOrThrow<CVariantString>(copy->get(0))->getValue()), units) << escaped;
    }
}

// Each document that is accepted prints, in either layout, as UTF-8 that reads back as the same tree, which then
// prints as the same bytes. Doubles keep six digits, so the tree is compared by its compact text.
TEST(JsonRoundTrip, KeepsEveryAcceptedDocumentThroughPrintAndParse)
{
    const char* const documents[] = {
        R"({"":0,"\ud800":1,"\udc00":2,"\udbff\udfff":3,"\udfff\udbff":4})",
        R"(["\u0000","\u0001\u001f\u007f","\"\\\/\b\f\n\r\t","\u00e9\u20ac\ud83d\ude00"])",
        "[\"raw \t tab and \x01 control\", \"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"]",
        R"({"b":{"y":[],"x":{}},"a":[{},[[]],null,true,false],"A":"upper","\u00e9":"\u00c9"})",
        R"([-9223372036854775808,9223372036854775807,-0,0,7e,20e-1,1e1])",
        R"([0.1,-1.5,1e-300,1.7976931348623157e308,0.30000000000000004,123456789.5,1e5,-2.5E-3])",
        R"({"dup":1,"dup":"last"})",
        "prose before {\"a\" : [ 1 , 2 ] } and after",
        R"([NULL,nUll,-])",
    };
    for (const char* const document : documents) {
        const P<IVariant> tree = parseBytes(document);
        const String compact = print(tree);
        for (const JsonLayout layout : {JsonLayout::compact, JsonLayout::pretty}) {
            const std::string bytes = toUTF8Bytes(print(tree, layout));
            const P<IVariant> copy = parseBytes(bytes);
            EXPECT_EQ(utf8(print(copy)), utf8(compact)) << document;
            EXPECT_EQ(toUTF8Bytes(print(copy, layout)), bytes) << document;
        }
    }
}

} // namespace
} // namespace orlo
