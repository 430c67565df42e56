/*
 * Checks the text the JSON printer writes: indentation in the pretty layout, the spelling of
 * scalars, and the treatment of variants whose class it does not know. For the last, a small
 * variant class is defined here that can offer another variant in its place, and the printer is
 * expected to write that one instead.
 */
#include "data/json/CJsonParser.h"
#include "data/json/CJsonPrinter.h"
#include "data/variants/CVariantArray.h"
#include "data/variants/ScalarVariants.h"
#include "tests/support/Text.h"

#include <cmath>

#include <gtest/gtest.h>

namespace orlo {
namespace {

/// A variant of no class that the printer knows, which may lend another in its place.
class CForeignVariant final : public CObject, public virtual IVariant {
public:
    explicit CForeignVariant(P<IVariant> delegate = {})
        : m_delegate(std::move(delegate))
    {
    }

    bool getCastInfo(const std::type_info&, IBase*& delegate, const CastExtension*&) const override
    {
        // The requested type is ignored: the answer is the delegate, which is null when none was
        // given.
        delegate = m_delegate.get();
        return true;
    }

    String toString(OfValue) const override { return "foreign"; }
    P<IVariant> clone() const override { return newObject<CForeignVariant>(m_delegate); }

private:
    P<IVariant> m_delegate;
};

TEST(JsonPrinter, IndentsWithTabs)
{
    const auto printer = newObject<CJsonPrinter>(JsonLayout::pretty);
    const auto pretty = [&](const String& text) {
        return printer->printValue(newObject<CJsonParser>()->parse(text).get());
    };
    EXPECT_EQ(pretty(R"({"c":[1,2],"a":{"b":1}})"),
              "{\n\t\"a\": {\n\t\t\"b\": 1\n\t},\n\t\"c\": [\n\t\t1,\n\t\t2\n\t]\n}");
    // An empty object still takes a line of its own between its braces.
    EXPECT_EQ(pretty("[{}]"), "[\n\t{\n\n\t}\n]");
}

TEST(JsonPrinter, WritesEveryScalarAsValidJson)
{
    // Doubles are written with six significant digits, so 1234567 becomes 1.23457e+06. JSON has no
    // infinity or NaN, hence null. The Latin-1 text needs its length of 6 because it starts with a
    // zero byte.
    const std::pair<P<IVariant>, const char*> cases[] = {
        {newObject<CVariantInt32>(-5), "-5"},
        {newObject<CVariantInt64>(INT64_MIN), "-9223372036854775808"},
        {newObject<CVariantUInt64>(UINT64_MAX), "18446744073709551615"},
        {newObject<CVariantDouble>(2.0), "2"},
        {newObject<CVariantDouble>(1234567.0), "1.23457e+06"},
        {newObject<CVariantDouble>(0.00001), "1e-05"},
        {newObject<CVariantDouble>(INFINITY), "null"},
        {newObject<CVariantDouble>(NAN), "null"},
        {newObject<CVariantString>(String::fromLatin1("\0\x1F\\n/\xE9", 6)), R"("\u0000\u001f\\n/é")"},
    };
    const auto printer = newObject<CJsonPrinter>(JsonLayout::compact);
    for (const auto& [value, text] : cases)
        EXPECT_EQ(utf8(printer->printValue(value.get())), text);
    EXPECT_TRUE(printer->printValue(nullptr)->isNull());
}

TEST(JsonPrinter, FollowsDelegatesAndKeepsATreeWithAnUnknownClassValid)
{
    const auto array = newObject<CVariantArray>();
    array->add(newObject<CForeignVariant>());
    array->add(newObject<CForeignVariant>(newObject<CVariantBoolean>(true)));

    const auto printer = newObject<CJsonPrinter>(JsonLayout::compact);
    // On its own, an unknown variant gives a null string, not the text "null". Inside the array
    // the word is written, since an empty place between commas would not be JSON.
    EXPECT_TRUE(printer->printValue(array->get(0).get())->isNull());
    EXPECT_EQ(printer->printValue(array.get()), "[null,true]");
}

} // namespace
} // namespace orlo
