// What all three stores promise, on real files and the real registry, opened through the process-wide manager.

#include "core/containers/Enumeration.h"
#include "core/errors/CInvalidArgError.h"
#include "core/text/StringConversions.h"
#include "data/stores/CJsonValueStore.h"
#include "data/stores/IValueStoreManager.h"
#include "data/uri/CURI.h"
#include "tests/support/Errors.h"
#include "tests/support/Names.h"
#include "tests/support/windows/TempFolder.h"
#include "tests/support/windows/TempRegistryKey.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

using enum ValueStoreMode;

class StoreContract : public testing::TestWithParam<std::string> {
protected:
    P<IValueStore> open() const { return getValueStoreManager()->createValueStore(*uri(), readWrite); }

    /// A new store over what `store` has made last.
    P<IValueStore> reopen(IValueStore& store) const
    {
        store.flush();
        return open();
    }

private:
    P<IURI> uri() const
    {
        if (GetParam() == "Registry")
            return newObject<CURI>("registry:HKEY_CURRENT_USER/Software/orlo.contract/settings");
        return m_folder.uri(GetParam() == "Xml" ? L"my séttings.XML" : L"my séttings.Json");
    }

    TempFolder m_folder;
    TempRegistryKey m_key{HKEY_CURRENT_USER, L"Software\\orlo.contract"};
};

/// The UTF-16 units that a text read from a store holds.
std::vector<wchar_t> unitsIn(const String& text)
{
    const String wide = toWCharString(text);
    const auto* const units = static_cast<const wchar_t*>(wide->getData());
    return {units, units + wide->getByteLength() / 2};
}

/// Every value as its text, or "?" where it is none, and every key with what it holds.
std::string listing(IValueStore& store)
{
    std::string text;
    for (const String& name : stringsOf(store.getValueNames()))
        text += utf8(name) + "=" + utf8(store.getString(name, "?")) + " ";
    for (const String& name : stringsOf(store.getKeyNames()))
        text += utf8(name) + "{ " + listing(*store.openKey(name, read)) + "} ";
    return text;
}

INSTANTIATE_TEST_SUITE_P(, StoreContract, testing::Values("Xml", "Json", "Registry"),
                         [](const auto& each) { return each.param; });

TEST_P(StoreContract, StartsEmptyAndGivesDefaults)
{
    const P<IValueStore> store = open();
    EXPECT_EQ(store->getMode(), readWrite);
    EXPECT_EQ(store->getString("a", "default"), "default");
    EXPECT_EQ(store->getInt32("a", -3), -3);
    EXPECT_EQ(store->getInt64("a", INT64_MAX), INT64_MAX);
    EXPECT_TRUE(store->getBool("a", true));
    EXPECT_EQ(store->getDouble("a", 0.25), 0.25);
    EXPECT_EQ(store->openKey("a", read), nullptr);
    EXPECT_EQ(listOf(store->getValueNames()) + listOf(store->getKeyNames()), "");
}

TEST_P(StoreContract, GivesBackEveryText)
{
    const P<IValueStore> store = open();
    for (const String text :
         {L"", L"  two  blanks  ", L"\t\r\n\x01", L"\"'<>&\\/", L"&#x41; &amp; \\u0041", L"é€音😀😀"}) {
        store->setString(L"1st näme", text);
        EXPECT_EQ(reopen(*store)->getString(L"1st näme", "missing"), text);
    }
    EXPECT_EQ(listOf(store->getValueNames()), "1st näme;");
}

// A string's own comparison skips a lone surrogate, so these compare the UTF-16 units that Windows would be given.
// XML cannot hold one, so the XML store refuses it rather than keep another text, and finds no name that has one.
TEST_P(StoreContract, GivesBackLoneSurrogatesAsNamesAndAsValuesOrRefusesThem)
{
    const std::vector<wchar_t> texts[] = {
        {0xD800},
        {'a', 0xDFFF, 'b'},
        {0xDC00, 0xD800},
        {'x', 0xD83D, 0xD83D, 0xDE00},
    };
    for (const auto& units : texts) {
        const String text = String::fromWChars(units.data(), static_cast<int>(units.size()));
        const P<IValueStore> store = open();
        store->setString(L"x", L"plain");
        if (GetParam() == "Xml") {
            store->setString(L"ab", L"other");
            EXPECT_THROW(store->setString(L"name", text), CInvalidArgError);
            EXPECT_THROW(store->setString(text, L"value"), CInvalidArgError);
            EXPECT_THROW(store->openKey(text, readWrite), CInvalidArgError);
            EXPECT_EQ(store->getString(text, "missing"), "missing");
            store->deleteValue(text);
            EXPECT_EQ(listOf(reopen(*store)->getValueNames()), "x;ab;");
            continue;
        }
        store->setString(text, text);

        const P<IValueStore> copy = reopen(*store);
        EXPECT_EQ(unitsIn(copy->getString(text, "missing")), units);
        std::vector<std::vector<wchar_t>> names;
        for (const P<IConstEnum> each = copy->getValueNames(); each->hasNext();)
            names.push_back(unitsIn(nextString(each)));
        EXPECT_EQ(names.size(), 2U);
        EXPECT_NE(std::ranges::find(names, units), names.end());
        copy->deleteValue(text);
        copy->flush();
    }
}

// UTF-8 and UTF-32 hold a surrogate as a character of its own, which UTF-16 has no room for. Only the JSON store keeps
// it; the others refuse it rather than drop it.
TEST_P(StoreContract, KeepsASurrogateThatUTF8OrUTF32HoldsOrRefusesIt)
{
    const char32_t utf32[] = {U'c', 0xDFFF, U'd', 0};
    const struct {
        String text;
        std::vector<wchar_t> units;
    } cases[] = {
        {String::fromUTF8("a\xED\xA0\x80"
                          "b"),
         {'a', 0xD800, 'b'}},
        {String::fromUTF32(utf32), {'c', 0xDFFF, 'd'}},
    };
    for (const auto& [text, units] : cases) {
        const P<IValueStore> store = open();
        store->setString(L"v", L"before");
        if (GetParam() == "Json") {
            store->setString(L"v", text);
            EXPECT_EQ(unitsIn(reopen(*store)->getString(L"v", "missing")), units);
        } else {
            EXPECT_THROW(store->setString(L"v", text), CInvalidArgError);
            EXPECT_THROW(store->setString(text, L"x"), CInvalidArgError);
            EXPECT_EQ(reopen(*store)->getString(L"v", "missing"), "before");
            EXPECT_EQ(listOf(open()->getValueNames()), "v;");
        }
    }
}

// A copy that the target cannot take whole is refused before it writes anything: the XML file and the registry have no
// room for the surrogate that UTF-8 holds. A JSON store takes it all.
TEST_P(StoreContract, TakesACopyWholeOrRefusesItUnchanged)
{
    const P<IValueStore> target = open();
    target->setString("a", "before");
    target->openKey("k", readWrite)->setString("x", "kept");
    const std::string before = listing(*reopen(*target));

    const auto source = newObject<CJsonValueStore>(newObject<CVariantMap>(), readWrite);
    source->setInt32("a", 1);
    source->setString("b", String::fromUTF8("\xED\xA0\x80"));
    source->openKey("k", readWrite)->setBool("c", true);

    if (GetParam() == "Json") {
        source->assignTo(*target);
        const P<IValueStore> copy = reopen(*target);
        EXPECT_EQ(copy->getInt32("a", 0), 1);
        EXPECT_TRUE(copy->hasValue("b"));
        EXPECT_EQ(listing(*copy->openKey("k", read)), "c=? x=kept ");
        return;
    }
    const String error = descriptionOf<CInvalidArgError>([&] { source->assignTo(*target); });
    EXPECT_NE(error->find("the value 'b'"), StringPos::npos) << utf8(error);
    EXPECT_EQ(listing(*target), before);
    EXPECT_EQ(listing(*reopen(*target)), before);
    EXPECT_EQ(before, "a=before k{ x=kept } ");
}

TEST_P(StoreContract, GivesBackEveryNumber)
{
    const P<IValueStore> store = open();
    store->setInt32("low", INT32_MIN);
    store->setInt64("odd", INT64_MAX - 2);
    store->setBool("off", false);
    store->flush();
    store->reload();
    EXPECT_EQ(store->getInt32("low", 0), INT32_MIN);
    EXPECT_EQ(store->getInt64("odd", 0), INT64_MAX - 2);
    EXPECT_FALSE(store->getBool("off", true));

    for (const double value : {2.0, -0.1, 1.23456e-7, 1e300}) {
        store->setDouble("double", value);
        EXPECT_EQ(reopen(*store)->getDouble("double", 0), value);
    }
}

TEST_P(StoreContract, SharesKeysAndDeletesThemWhole)
{
    const P<IValueStore> store = open();
    const P<IValueStore> inner = store->openKey("outer", readWrite)->openKey("inner", readWrite);
    inner->setInt32("a", 1);
    store->setInt32("b", 2);
    EXPECT_EQ(store->openKey("outer", read)->openKey("inner", read)->getInt32("a", 0), 1);
    EXPECT_EQ(reopen(*store)->openKey("outer", read)->openKey("inner", read)->getInt32("a", 0), 1);
    EXPECT_EQ(listOf(store->getKeyNames()), "outer;");

    store->deleteKey("outer");
    EXPECT_FALSE(reopen(*store)->hasKey("outer"));
    EXPECT_TRUE(store->hasValue("b"));
    store->deleteValue("b");
    EXPECT_FALSE(reopen(*store)->hasValue("b"));
}

TEST(StoreManager, HasNoStoreForOtherURIs)
{
    for (const char* text : {"file:///C:/settings", "file:///C:/settings.ini", "web://host/settings.xml"})
        EXPECT_EQ(getValueStoreManager()->createValueStore(CURI(text), read), nullptr) << text;
}

} // namespace
} // namespace orlo
