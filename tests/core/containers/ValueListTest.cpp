#include "core/containers/BoxedValues.h"
#include "core/containers/CValueList.h"
#include "core/containers/Enumeration.h"
#include "core/errors/CCastError.h"
#include "core/errors/CEndOfEnumError.h"
#include "core/text/NumberText.h"
#include "data/uri/CURI.h"
#include "tests/support/Text.h"

#include <limits>

#include <gtest/gtest.h>

namespace orlo {
namespace {

P<IValueList> listOf(std::string_view letters, bool caseSensitive = true)
{
    P<IValueList> list = newObject<CValueList>(caseSensitive);
    for (const char letter : letters)
        list->setInt(String::fromLatin1(&letter, 1), letter);
    return list;
}

String joined(const P<IConstEnum>& names)
{
    String text;
    for (const String& name : stringsOf(names))
        text += name;
    return text;
}

TEST(ValueList, SetsReplacesAndRemoves)
{
    const P<IValueList> list = listOf("");
    EXPECT_FALSE(list->remove("key"));
    EXPECT_TRUE(list->set("key", "first"));
    EXPECT_FALSE(list->set(L"key", "second"));
    EXPECT_EQ(list->getString("key", ""), "second");
    EXPECT_FALSE(list->has("KEY"));

    EXPECT_FALSE(list->set("key", nullptr));
    EXPECT_TRUE(list->has("key"));
    EXPECT_FALSE(list->get("key"));
    EXPECT_TRUE(list->remove("key"));
    EXPECT_FALSE(list->has("key"));
}

TEST(ValueList, IgnoringCaseKeepsTheFirstSpelling)
{
    const P<IValueList> list = listOf("", false);
    list->setInt(L"\u00C4Key", 1);
    EXPECT_FALSE(list->setInt(L"\u00E4KEY", 2));
    EXPECT_EQ(list->getInt(L"\u00C4key", 0), 2);
    EXPECT_EQ(joined(list->getNames()), L"\u00C4Key");
}

TEST(ValueList, KeepsEveryKeyThroughGrowthAndRemoval)
{
    constexpr int kCount = 1000;
    const P<IValueList> list = listOf("");
    for (int i = 0; i < kCount; ++i)
        ASSERT_TRUE(list->setInt(int32ToString(i), i));
    for (int i = 0; i < kCount; i += 2)
        ASSERT_TRUE(list->remove(int32ToString(i)));
    for (int i = 0; i < kCount; ++i)
        ASSERT_EQ(list->getInt(int32ToString(i), -1), i % 2 == 0 ? -1 : i);
}

TEST(ValueList, NamesComeInTheOrderOfTheTable)
{
    // A letter hashes to its code: d 100, e 101, f 102, n 110, o 111, p 112, x 120, y 121.
    EXPECT_EQ(joined(listOf("dnxeofp")->getNames()), "xndoepf");
    // The eighth key makes 20 buckets of the 10, which reverses the chains.
    EXPECT_EQ(joined(listOf("dnxeofpy")->getNames()), "dxyefnop");
}

TEST(ValueList, NamesSurviveChangesAndTheLastReferenceToTheList)
{
    P<IValueList> list = listOf("def");
    const P<IConstEnum> names = list->getNames();
    list->clear();
    list->setBool("new", true);
    list.reset();

    EXPECT_EQ(names->getCount(), IConstEnum::kUnknownCount);
    EXPECT_EQ(joined(names), "def");
    EXPECT_THROW(names->next(), CEndOfEnumError);
    names->reset();
    EXPECT_EQ(joined(names), "new");
}

TEST(ValueList, NumbersConvertOnlyIntoEachOther)
{
    const P<IValueList> list = listOf("");
    list->setInt("int", -7);
    list->setInt64("int64", 0x1'0000'0005);
    list->setDouble("double", -2.9);
    list->setFloat("float", 1.5F);
    list->setBool("bool", true);
    list->set("text", "12");
    list->set("null text", String(null));

    EXPECT_EQ(list->getInt64("int", 0), -7);
    EXPECT_EQ(list->getFloat("int", 0), -7.0F);
    EXPECT_EQ(list->getInt("int64", 0), 5);
    EXPECT_EQ(list->getDouble("int64", 0), 4294967301.0);
    EXPECT_EQ(list->getInt("double", 0), -2);
    EXPECT_EQ(list->getInt64("float", 0), 1);
    EXPECT_EQ(list->getDouble("float", 0), 1.5);
    EXPECT_TRUE(list->getBool("bool", false));

    EXPECT_FALSE(list->getBool("int", false));
    EXPECT_EQ(list->getInt("bool", 3), 3);
    EXPECT_EQ(list->getInt("text", 3), 3);
    EXPECT_EQ(list->getString("int", "default"), "default");
    EXPECT_EQ(list->getString("null text", "default"), "default");
}

TEST(BoxedValues, FractionsStayWithinTheIntegersRange)
{
    EXPECT_EQ(valueToInt(newObject<CFloat>(2147483648.0F).get(), 0), std::numeric_limits<int>::max());
    EXPECT_EQ(valueToInt(newObject<CDouble>(-1e10).get(), 0), std::numeric_limits<int>::min());
    EXPECT_EQ(valueToInt64(newObject<CDouble>(1e19).get(), 0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(valueToInt(newObject<CDouble>(std::numeric_limits<double>::quiet_NaN()).get(), 1), 0);
}

TEST(ValueList, GivesObjectsOfTheWantedKindOrTheDefault)
{
    const P<IValueList> list = listOf("");
    const P<IValueList> inner = listOf("a");
    const P<IURI> uri = newObject<CURI>("file:///a");
    list->set("list", inner);
    list->set("uri", uri);

    EXPECT_EQ(list->getValueList("list", nullptr), inner);
    EXPECT_EQ(list->getValueList("uri", list.get()), list);
    EXPECT_EQ(list->getURI("uri", nullptr), uri);
    EXPECT_FALSE(list->getURI("list", nullptr));
}

TEST(ValueList, ArraysOfListsAreCopiedInAndOut)
{
    const P<IValueList> list = listOf("");
    EXPECT_TRUE(list->getValueListArray("absent")->isEmpty());

    const P<IArray> items = createArray();
    items->add(listOf("a"));
    items->add(newObject<CInt>(1));
    list->set("raw", items);
    EXPECT_THROW(list->getValueListArray("raw"), CCastError);

    list->setValueListArray("lists", *items);
    items->clear();
    list->getValueListArray("lists")->clear();
    const P<IArray> stored = list->getValueListArray("lists");
    ASSERT_EQ(stored->getCount(), 2);
    EXPECT_TRUE(cast<IValueList>(stored->get(0))->has("a"));
    EXPECT_EQ(stored->get(1), nullptr);
}

TEST(ValueList, ACloneSharesTheValuesButNotTheKeys)
{
    const P<IValueList> list = listOf("A", false);
    const P<IValueList> clone = list->clone();
    castOrThrow<IInt>(clone->get("a"))->set(1);
    clone->remove("a");
    EXPECT_EQ(list->getInt("a", 0), 1);
}

TEST(ValueList, MayBeAssignedItselfOrAListThatOnlyItHolds)
{
    const P<IValueList> list = listOf("d");
    list->assign(*list);
    EXPECT_EQ(joined(list->getNames()), "d");

    list->set("inner", listOf("E", false));
    const IValueList* inner = list->getValueList("inner", nullptr).get();
    list->assign(*inner);
    EXPECT_FALSE(list->isCaseSensitive());
    EXPECT_EQ(joined(list->getNames()), "E");
}

} // namespace
} // namespace orlo
