/*
 * Checks the text form and cloning of variants, the refusal of null elements, and above all how
 * CVariantMap treats its keys. Keys are compared by code point whatever their encoding, entries
 * stay sorted in that order, and setting a key again replaces its value. The typed getters return
 * the given default when the value is of another kind. Several tests set a key in one spelling and
 * read it in another, so writing and lookup must agree on the comparison.
 */
#include "core/errors/CInvalidArgError.h"
#include "data/variants/CVariantArray.h"
#include "data/variants/CVariantMap.h"
#include "data/variants/ScalarVariants.h"
#include "tests/support/Names.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

String unitsOf(const std::vector<wchar_t>& units)
{
    return String::fromWChars(units.data(), static_cast<int>(units.size()));
}

TEST(Variant, ShowsItsValueAndSoDoesItsClone)
{
    const auto array = newObject<CVariantArray>();
    array->add(newObject<CVariantInt32>(1));
    array->add(newObject<CVariantString>("x"));
    array->add(newObject<CVariantBoolean>(true));
    const auto map = newObject<CVariantMap>();
    map->set("b", array);
    map->set("a", newObject<CVariantNull>());

    // The map lists "a" before "b" although "b" was set first, and shows the array as its elements
    // joined by commas.
    const std::pair<P<IVariant>, const char*> cases[] = {
        {newObject<CVariantInt64>(INT64_MIN), "-9223372036854775808"},
        {newObject<CVariantUInt64>(UINT64_MAX), "18446744073709551615"},
        {newObject<CVariantDouble>(1.0 / 3), "0.333333"},
        {newObject<CVariantArray>(), ""},
        {newObject<CVariantMap>(), ""},
        {map, "Key: a\nValue: null\nKey: b\nValue: 1, x, true\n"},
    };
    for (const auto& [variant, text] : cases) {
        EXPECT_EQ(variant->toString(), text);
        EXPECT_EQ(variant->clone()->toString(), text);
    }
    // Seen as an IBase, the same object gives its class name instead of its content.
    EXPECT_EQ(P<IBase>(map)->toString(), "orlo::CVariantMap object");
    // Three elements occupy 0 to 2, so 3 is the first index out of range.
    EXPECT_THROW(array->get(3), CInvalidArgError);
}

TEST(VariantMap, KeepsEachKeyOnceInTheOrderOfCodePoints)
{
    const auto map = newObject<CVariantMap>();
    // In UTF-16, U+1F600 starts with the unit 0xD83D, which is below 0xFF5E, so sorting by units
    // would put it before U+FF5E. By code points it comes last.
    for (const wchar_t* key : {L"\U0001F600", L"b", L"\uFF5E", L"B", L"a", L"gone"})
        map->setInt64(key, 1);
    // The narrow "b" is the same key as the wide one, so this replaces the value and adds no
    // entry.
    map->setInt64("b", 2);
    map->remove("gone");

    EXPECT_EQ(listOf(map->getKeys()->getConstEnum()), "B;a;b;\uFF5E;\U0001F600;");
    EXPECT_EQ(map->getInt64(L"b", 0), 2);
    EXPECT_EQ(map->get("gone"), nullptr);
}

// Short lists are sorted in place and long ones with a buffer: both must keep equal keys in the order given.
TEST(VariantMap, TakesEntriesInAnyOrderAsIfEachWereSet)
{
    for (const int count : {3, 300}) {
        CVariantMap::Entries entries;
        std::vector<String> firstKeys;
        for (int round = 0; round < 3; ++round) {
            // Counting down gives the keys out of order, and the rounds give each of them three
            // times. The value tells the round: key 2 comes with 2, 1002 and 2002.
            for (int key = count; key > 0; --key) {
                const String name = String::fromUTF8(std::to_string(key).c_str());
                entries.emplace_back(name, newObject<CVariantInt64>(round * 1000 + key));
                // Inserting at the front undoes the countdown, so that firstKeys[key - 1] belongs
                // to key.
                if (round == 0)
                    firstKeys.insert(firstKeys.begin(), name);
            }
        }
        const auto map = newObject<CVariantMap>(std::move(entries));

        ASSERT_EQ(map->getEntries().size(), static_cast<std::size_t>(count)) << count;
        for (int key = 1; key <= count; ++key) {
            const auto at = static_cast<std::size_t>(key - 1);
            // The value of the last round wins, while the key string checked below is that of the
            // first.
            EXPECT_EQ(map->getInt64(String::fromUTF8(std::to_string(key).c_str()), -1), 2000 + key) << count;
            // The key is the very string that came first.
            EXPECT_TRUE(std::ranges::any_of(
                map->getEntries(), [&](const auto& entry) { return entry.first.get() == firstKeys[at].get(); }));
        }
        // The order is that of texts, not of numbers: "10" comes before "2".
        EXPECT_TRUE(std::ranges::is_sorted(map->getEntries(), VariantTextOrder(), &CVariantMap::Entry::first));
    }
    // A null pointer is refused as a value; CVariantNull is what represents null.
    EXPECT_THROW(newObject<CVariantMap>(CVariantMap::Entries{{"a", nullptr}}), CInvalidArgError);
    EXPECT_THROW(newObject<CVariantArray>(std::vector<P<IVariant>>{nullptr}), CInvalidArgError);
}

// A string's own comparison skips a lone surrogate, and UTF-8 cannot hold one: neither may merge two keys.
TEST(VariantMap, KeepsKeysApartThatDifferInAnyUnit)
{
    // {0xD83D, 0xDE00} is a surrogate pair and thus one character, while the reverse order is two
    // lone surrogates. A comparison that skipped lone ones would make {0xD800} equal to the empty
    // key, and {'a', 0xD800} equal to {'a'}.
    const std::vector<wchar_t> keys[] = {
        {}, {0xDC00}, {0xD800}, {0xDBFF}, {'a', 0xD800}, {'a'}, {0xD83D, 0xDE00}, {0xD83D}, {0xDE00, 0xD83D},
    };
    const auto map = newObject<CVariantMap>();
    // Each key gets a number of its own, so a mix-up shows in the value read back.
    for (std::int64_t value = 0; const auto& key : keys)
        map->setInt64(unitsOf(key), value++);

    ASSERT_EQ(map->getEntries().size(), std::size(keys));
    for (std::int64_t value = 0; const auto& key : keys)
        EXPECT_EQ(map->getInt64(unitsOf(key), -1), value++);
    // The empty key must outlive this, which it would not if the lone surrogate were skipped.
    map->remove(unitsOf({0xD800}));
    EXPECT_FALSE(map->has(unitsOf({0xD800})));
    EXPECT_TRUE(map->has(unitsOf({})));
}

TEST(VariantMap, FindsAKeyWhateverTheEncodingOfEitherSide)
{
    const auto map = newObject<CVariantMap>();
    // The escaped bytes are U+00E9 and U+1F600 in UTF-8; the lookups below spell the same key in
    // wide text and in UTF-32.
    map->setInt64(String::fromUTF8("caf\xC3\xA9 \xF0\x9F\x98\x80"), 1);
    map->setInt64("plain", 2);

    EXPECT_EQ(map->getInt64(L"caf\u00E9 \U0001F600", 0), 1);
    EXPECT_EQ(map->getInt64(String::fromUTF32(U"caf\u00E9 \U0001F600"), 0), 1);
    EXPECT_EQ(map->getInt64(String::fromUTF8("plain"), 0), 2);
    EXPECT_EQ(map->getInt64(L"plain", 0), 2);
    EXPECT_EQ(map->getEntries().size(), 2U);
}

TEST(VariantMap, ConvertsNothingBetweenKinds)
{
    const auto map = newObject<CVariantMap>();
    map->setInt64("integer", 1);
    map->setDouble("double", 2.0);
    map->set("array", newObject<CVariantArray>());

    // The defaults differ from what a conversion would give: the integer 1 would read as 1.0, true
    // or "1".
    EXPECT_EQ(map->getDouble("integer", -1), -1);
    EXPECT_EQ(map->getInt64("double", -1), -1);
    EXPECT_FALSE(map->getBool("integer", false));
    EXPECT_EQ(map->getString("integer", "default"), "default");
    EXPECT_EQ(map->getMap("array", nullptr), nullptr);
}

TEST(VariantMap, ClonesWhatLiesBelowIt)
{
    const auto map = newObject<CVariantMap>();
    map->set("inner", newObject<CVariantMap>());
    // Changes the inner map of the clone. A shallow copy would share that map, and "new" would
    // turn up in the original too.
    castOrThrow<CVariantMap>(map->clone())->getMap("inner", nullptr)->setBool("new", true);
    EXPECT_FALSE(map->getMap("inner", nullptr)->has("new"));
}

} // namespace
} // namespace orlo
