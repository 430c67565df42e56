#include "core/containers/ConstArray.h"
#include "core/containers/TCleaningSimpleArray.h"
#include "core/errors/CCastError.h"
#include "core/errors/CEndOfEnumError.h"
#include "core/errors/CInvalidArgError.h"
#include "tests/core/containers/Items.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace orlo {
namespace {

template <class Interface>
class BothArrays : public testing::Test {
protected:
    static P<Interface> create()
    {
        if constexpr (std::is_same_v<Interface, IArray>)
            return createArray();
        else
            return ConstArray();
    }

    /// The content of an array of `names` after an edit.
    std::string after(std::string_view names, const std::function<void(Interface&)>& edit)
    {
        const P<Interface> array = create();
        array->insertAll(0, *letters.array(names));
        edit(*array);
        return spell(getEnum(array));
    }

    Letters letters;
};

using Interfaces = testing::Types<IArray, IConstArray>;
TYPED_TEST_SUITE(BothArrays, Interfaces);

TYPED_TEST(BothArrays, InsertSingleItems)
{
    const P<IBase> x = this->letters['X'];
    const IBase* b = this->letters['B'].get();
    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.add(nullptr); }), "ABC-");
    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.insert(0, x); }), "XABC");
    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.insert(3, x); }), "ABCX");
    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.insert(-1, x); }), "ABCX");
    EXPECT_EQ(this->after("ABB", [&](auto& array) { array.insertBefore(b, x); }), "AXBB");
    EXPECT_EQ(this->after("AC", [&](auto& array) { array.insertBefore(b, x); }), "ACX");
    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.set(1, x); }), "AXC");
}

TYPED_TEST(BothArrays, InsertFromEveryKindOfSource)
{
    const P<IArray> xy = this->letters.array("XY");
    const IBase* b = this->letters['B'].get();
    const auto uncounted = [&] { return newObject<CUncountedEnum>(xy->getEnum()); };
    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.insertAll(1, *xy); }), "AXYBC");
    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.insertAll(1, *xy->getEnum()); }), "AXYBC");
    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.insertAll(1, *uncounted()); }), "AXYBC");
    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.addAll(*xy->getReverseEnum()); }), "ABCYX");
    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.addAll(*uncounted()); }), "ABCXY");
    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.insertAllBefore(b, *xy->getEnum()); }), "AXYBC");
    EXPECT_EQ(this->after("AC", [&](auto& array) { array.insertAllBefore(b, *xy); }), "ACXY");
    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.insertAllBefore(b, array); }), "AABCBC");
}

TYPED_TEST(BothArrays, KeepWhatAnInterruptedSourceGave)
{
    const P<IEnum> source = this->letters.array("XYZ")->getEnum();
    source->next();
    EXPECT_EQ(this->after("AB", [&](auto& array) { EXPECT_THROW(array.insertAll(1, *source), CEndOfEnumError); }),
              "AYZ-B");
}

TYPED_TEST(BothArrays, RemoveFirstOccurrencesAndResize)
{
    const IBase* b = this->letters['B'].get();
    const P<IArray> removed = this->letters.array("BXA");
    EXPECT_EQ(this->after("BAB", [&](auto& array) { EXPECT_TRUE(array.remove(b)); }), "AB");
    EXPECT_EQ(this->after("AC", [&](auto& array) { EXPECT_FALSE(array.remove(b)); }), "AC");
    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.removeAt(1); }), "AC");
    EXPECT_EQ(this->after("ABCAB", [&](auto& array) { array.removeAll(*removed->getEnum()); }), "CAB");
    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.removeAll(); }), "");
    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.trimToSize(); }), "ABC");
    EXPECT_EQ(this->after("ABCD",
                          [&](auto& array) {
                              array.setCount(2);
                              array.setCount(4);
                          }),
              "AB--");
}

TYPED_TEST(BothArrays, MoveAnItemBeforeItsTarget)
{
    const struct {
        int target;
        int source;
        const char* expected;
    } moves[] = {{3, 0, "BCAD"}, {1, 3, "ADBC"}, {4, 0, "BCDA"}, {1, 1, "ABCD"}, {2, 1, "ABCD"}};
    for (const auto& move : moves)
        EXPECT_EQ(this->after("ABCD", [&](auto& array) { array.move(move.target, move.source); }), move.expected);

    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.moveTo(-1, this->letters['B']); }), "ACB");
    EXPECT_EQ(this->after("ABC", [&](auto& array) { array.moveTo(0, this->letters['X']); }), "XABC");
}

TYPED_TEST(BothArrays, FindItemsByIdentity)
{
    const auto array = this->create();
    array->insertAll(0, *this->letters.array("A-A"));
    const IBase* a = this->letters['A'].get();

    EXPECT_EQ(array->indexOf(a), 0);
    EXPECT_EQ(array->indexOf(1, a), 2);
    EXPECT_EQ(array->indexOf(7, a), -1);
    EXPECT_EQ(array->indexOf(nullptr), 1);
    EXPECT_TRUE(array->contains(a));
    EXPECT_FALSE(array->contains(newObject<CLetter>('A').get()));
}

TYPED_TEST(BothArrays, RefuseIndexesOutOfRangeAndStayAsTheyWere)
{
    const P<IArray> source = this->letters.array("X");
    const std::function<void(TypeParam&)> misuses[] = {
        [](auto& array) { array.get(2); },
        [](auto& array) { array.getAt(-1); },
        [](auto& array) { array.set(2, nullptr); },
        [](auto& array) { array.insert(3, nullptr); },
        [&](auto& array) { array.insertAll(-2, *source); },
        [](auto& array) { array.removeAt(2); },
        [](auto& array) { array.move(3, 0); },
        [](auto& array) { array.move(0, 2); },
        [](auto& array) { array.indexOf(-1, nullptr); },
        [](auto& array) { array.setCount(-1); },
    };
    for (const auto& misuse : misuses)
        EXPECT_EQ(this->after("AB", [&](auto& array) { EXPECT_THROW(misuse(array), CInvalidArgError); }), "AB");
}

TYPED_TEST(BothArrays, SortComparableItemsWithNullAsTheSmallest)
{
    const String a = "a";
    const String b = "b";
    const auto array = this->create();
    array->setCount(4);
    array->set(0, b.get());
    array->set(2, a.get());

    array->sort(true);
    EXPECT_EQ(array->indexOf(a.get()), 2);
    EXPECT_EQ(array->indexOf(b.get()), 3);
    array->sort(false);
    EXPECT_EQ(array->indexOf(b.get()), 0);
    EXPECT_EQ(array->indexOf(a.get()), 1);

    EXPECT_EQ(this->after("AB", [](auto& plain) { EXPECT_THROW(plain.sort(true), CCastError); }), "AB");
}

TYPED_TEST(BothArrays, SortByAFunction)
{
    const auto byName = [](const IBase* a, const IBase* b, void* sign) {
        return *static_cast<int*>(sign) * (cast<CLetter>(a)->name() - cast<CLetter>(b)->name());
    };
    int sign = -1;
    std::string names = "ABBCDE";
    do {
        ASSERT_EQ(this->after(names, [&](auto& array) { array.sort(byName, &sign); }), "EDCBBA") << names;
    } while (std::ranges::next_permutation(names).found);

    // Among equals no sift moves anything, which leaves the swaps of the root with the last: one turn to the left.
    sign = 0;
    EXPECT_EQ(this->after("ABCD", [&](auto& array) { array.sort(byName, &sign); }), "BCDA");
}

TEST(Array, AddsAndRemovesWholeArraysItselfIncluded)
{
    Letters letters;
    const P<IArray> array = letters.array("AB");
    array->addAll(*array);
    EXPECT_EQ(spell(array->getEnum()), "ABAB");
    array->removeAll(*letters.array("BX"));
    EXPECT_EQ(spell(array->getEnum()), "AAB");
    array->removeAll(*array);
    EXPECT_TRUE(array->isEmpty());
}

TEST(Array, EnumeratorsSeeChangesAndOutliveTheArray)
{
    Letters letters;
    P<IArray> array = letters.array("AB");
    const P<IEnum> forward = array->getEnum();
    const P<IConstEnum> reverse = array->getReverseConstEnum();
    array->add(letters['C']);
    array.reset();

    EXPECT_EQ(forward->getCount(), 3U);
    EXPECT_EQ(spell(forward), "ABC");
    EXPECT_THROW(forward->nextMutable(), CEndOfEnumError);
    EXPECT_EQ(spell(reverse), "BA");
    reverse->reset();
    EXPECT_EQ(spell(reverse), "CBA");
}

TEST(Array, IsInOrderWhenItReleasesAnItem)
{
    const P<IArray> array = createArray();
    std::string log;
    for (const char name : std::string_view("ABCDEF")) {
        const P<CLetter> item = newObject<CLetter>(name);
        item->whenDestroyed([&, name] { log += name + (":" + spell(array->getEnum()) + " "); });
        array->add(item);
    }

    array->removeAt(1);
    array->setCount(3);
    array->set(0, nullptr);
    array->clear();
    EXPECT_EQ(log, "B:ACDEF E:ACD F:ACD A:-CD C: D: ");
}

TEST(SimpleArray, GrowsByItsStepOrStraightToTheNeed)
{
    TCleaningSimpleArray<P<IBase>> array(-3);
    EXPECT_EQ(array.getCapacity(), 0);
    array.add(nullptr);
    EXPECT_EQ(array.getCapacity(), 10);
    array.setCount(25);
    EXPECT_EQ(array.getCapacity(), 25);
    array.add(nullptr);
    EXPECT_EQ(array.getCapacity(), 35);
    array.clear();
    EXPECT_EQ(array.getCapacity(), 35);
    array.setCapacity(0);
    EXPECT_EQ(array.getCapacity(), 0);
    EXPECT_THROW(array.insertGap(0, 0x80000000), std::bad_alloc);
}

} // namespace
} // namespace orlo
