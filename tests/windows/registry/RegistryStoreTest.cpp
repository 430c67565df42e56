/*
 * Tests the registry-backed value store against real keys below HKEY_CURRENT_USER. The fixture
 * turns short sub-key names into registry URIs, while its key member and RegistryKey reach the
 * same keys directly, so one side can prepare or check what the other reads or writes. Opening for
 * writing creates a missing key, whereas opening for reading gives an empty store. The later tests
 * copy trees with assignTo and check which targets, names and symbolic links it refuses or leaves
 * out.
 */
#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CInvalidArgError.h"
#include "data/stores/CJsonValueStore.h"
#include "data/stores/IValueStoreManager.h"
#include "data/uri/CURI.h"
#include "tests/support/Errors.h"
#include "tests/support/Names.h"
#include "tests/support/Text.h"
#include "tests/support/windows/TempFolder.h"
#include "tests/support/windows/TempRegistryKey.h"
#include "windows/registry/RegistryKeyPath.h"
#include "windows/support/EntryPoint.h"
#include "windows/support/Handles.h"
#include "windows/support/RegistryKey.h"
#include "windows/support/WideText.h"

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

using enum ValueStoreMode;

/// A link key below HKEY_CURRENT_USER that leads to another key there, deleted again as the link that it is: a
/// deletion that followed it would empty what it leads to.
class RegistryLink {
public:
    // The key named by leadsTo must exist before the link is made, as its full path is taken from
    // an open handle to it. A link stores that absolute path, not one relative to
    // HKEY_CURRENT_USER.
    RegistryLink(const std::wstring& path, const std::wstring& leadsTo)
    {
        RegistryKeyHandle target;
        RegOpenKeyExW(HKEY_CURRENT_USER, leadsTo.c_str(), 0, KEY_READ, target.put());
        const std::wstring name = WideText(getRegistryKeyPath(target.get())).get();
        // REG_OPTION_CREATE_LINK makes the new key itself a link. Being volatile, it is not kept
        // on disk, so even a run that never reaches the destructor leaves no lasting link.
        RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_CREATE_LINK | REG_OPTION_VOLATILE,
                        KEY_ALL_ACCESS | KEY_CREATE_LINK, nullptr, m_link.put(), nullptr);
        // The target of a link is stored without a terminating zero, so the byte count comes from
        // size() alone.
        RegSetValueExW(m_link.get(), L"SymbolicLinkValue", 0, REG_LINK, reinterpret_cast<const BYTE*>(name.c_str()),
                       static_cast<DWORD>(name.size() * sizeof(wchar_t)));
    }
    // Two owners of one link would both try to delete it.
    RegistryLink(const RegistryLink&) = delete;
    RegistryLink& operator=(const RegistryLink&) = delete;
    ~RegistryLink()
    {
        using DeleteKey = LONG WINAPI(HANDLE key);
        // NtDeleteKey takes an open handle instead of a path, so nothing is resolved again: the
        // handle from the creation still stands for the link. The deletion has to come before
        // m_link closes that handle.
        findEntryPoint<DeleteKey>(L"ntdll.dll", "NtDeleteKey")(m_link.get());
    }

private:
    RegistryKeyHandle m_link;
};

class RegistryStore : public testing::Test {
protected:
    static P<IValueStore> openURI(const String& text, ValueStoreMode mode)
    {
        return getValueStoreManager()->createValueStore(CURI(text), mode);
    }

    // Sub-keys are separated by "/" here, as in any URI, while the calls on key use backslashes.
    // An empty subKey opens the test's own top key.
    static P<IValueStore> open(const char* subKey, ValueStoreMode mode = readWrite)
    {
        return openURI(String("registry:HKEY_CURRENT_USER/Software/orlo.store/") + subKey, mode);
    }

    // As a member of the fixture it outlives the stores and links that a test body declares, so
    // those are gone before it is destroyed.
    const TempRegistryKey key{HKEY_CURRENT_USER, L"Software\\orlo.store"};
};

TEST_F(RegistryStore, KnowsItsRootsByTheirExactNames)
{
    // The scheme is matched in any case, but the root's name is not: "hkey_users" is refused
    // although HKEY_USERS exists.
    EXPECT_TRUE(openURI("REGISTRY:HKEY_LOCAL_MACHINE", read)->hasKey("Software"));
    EXPECT_EQ(descriptionOf<CError>([] { openURI("registry:hkey_users/a", read); }),
              "Unknown registry base key: hkey_users");
}

TEST_F(RegistryStore, WritesEachValueAsItsWindowsType)
{
    const P<IValueStore> store = open("a/b");
    store->setString("text", L"😀");
    store->setBool("bool", true);
    store->setInt64("int64", 0x0102);
    store->setDouble("double", 2.0);
    store->setBinary("bytes", "\1\2\3", 3);

    // The bytes are little-endian. The emoji is the surrogate pair D83D DE00, followed by a
    // two-byte terminator; 0x0102 starts with 2, 1; and 2.0 is 0x4000000000000000, whose only byte
    // that is not zero comes last.
    const std::tuple<const char*, DWORD, std::vector<std::uint8_t>> cases[] = {
        {"text", REG_SZ, {0x3D, 0xD8, 0x00, 0xDE, 0, 0}},
        {"bool", REG_DWORD, {1, 0, 0, 0}},
        {"int64", REG_QWORD, {2, 1, 0, 0, 0, 0, 0, 0}},
        {"double", REG_BINARY, {0, 0, 0, 0, 0, 0, 0, 0x40}},
        {"bytes", REG_BINARY, {1, 2, 3}},
    };
    // Read through RegistryKey and not through the store, so that an error made alike in writing
    // and reading cannot hide.
    const RegistryKey written(HKEY_CURRENT_USER, L"Software\\orlo.store\\a\\b");
    for (const auto& [name, type, data] : cases) {
        EXPECT_EQ(written.read(name).value().type, type) << name;
        EXPECT_EQ(written.read(name).value().data, data) << name;
    }
    EXPECT_EQ(store->loadBinary("bytes", nullptr)->getSize(), 3);
}

TEST_F(RegistryStore, ReadsOnlyValuesOfTheTypeAskedFor)
{
    // The sizes are in bytes and count the literal's own zero where it is needed: "\7\0\0" gives
    // the four bytes of a DWORD, and L"%A%" gives three characters and a terminator, so 8.
    key.set(L"a", L"seven", REG_DWORD, "\7\0\0", 4);
    key.set(L"a", L"expand", REG_EXPAND_SZ, L"%A%", 8);
    key.setText(L"a", L"empty", L"");
    // Four bytes cover just "ab", so the stored text has no terminator and the store must find its
    // end by the size.
    key.set(L"a", L"unterminated", REG_SZ, L"ab\0", 4);
    const P<IValueStore> store = open("a", read);

    bool found = false;
    EXPECT_TRUE(store->getBool("seven", false, &found));
    EXPECT_TRUE(found);
    EXPECT_EQ(store->getString("expand", "default", &found), "default");
    EXPECT_FALSE(found);
    EXPECT_EQ(store->getString("unterminated", null), "ab");
    EXPECT_EQ(store->getInt32("empty", -1), -1);
    // A DWORD is not widened: getInt64 treats it as a value of another type and gives the default.
    EXPECT_EQ(store->getInt64("seven", -1), -1);
    // Empty text yields the default, but text that is no number raises an error although a default
    // was given.
    EXPECT_THROW(store->getInt32("expand", -1), CError);
}

TEST_F(RegistryStore, IsEmptyOverAMissingKeyAndChangesNothingWithoutWriteAccess)
{
    const P<IValueStore> missing = open("missing", read);
    EXPECT_EQ(listOf(missing->getKeyNames()), "");
    // Even when asked for write access, a store over a missing key returns null here and creates
    // nothing.
    EXPECT_EQ(missing->openKey("a", readWrite), nullptr);
    EXPECT_THROW(missing->setInt32("a", 1), CError);
    EXPECT_THROW(missing->deleteValue("a"), CFileNotFoundError);

    key.setText(L"a\\b", L"x", L"kept");
    EXPECT_THROW(open("a/b", read)->setInt32("x", 1), CError);
    EXPECT_THROW(open("a", read)->deleteKey("b"), CError);
    // An empty name must not stand for the opened key itself, or this call would delete "a" with
    // all that it holds.
    EXPECT_THROW(open("a")->deleteKey(""), CFileNotFoundError);
    EXPECT_EQ(open("a/b", read)->getString("x", null), "kept");
}

TEST_F(RegistryStore, AssignsWhatHasASetter)
{
    key.set(L"from", L"expand", REG_EXPAND_SZ, L"%A%", 8);
    key.set(L"from", L"big", REG_DWORD_BIG_ENDIAN, "\0\0\1\2", 4);
    // Six bytes are three UTF-16 units: "a", its zero, and the zero that ends the list.
    key.set(L"from", L"multi", REG_MULTI_SZ, L"a\0", 6);
    key.setText(L"from\\inner", L"text", L"deep");
    const P<IValueStore> target = open("to");
    open("from", read)->assignTo(*target);

    // The store gives no string for a REG_EXPAND_SZ value, so reading "%A%" here shows that the
    // copy was stored as plain text, unexpanded. The big-endian bytes 0, 0, 1, 2 arrive as the
    // number 0x0102, and the multi-string is left out without an error.
    EXPECT_EQ(target->getString("expand", null), "%A%");
    EXPECT_EQ(target->getInt32("big", 0), 0x0102);
    EXPECT_FALSE(target->hasValue("multi"));
    EXPECT_EQ(target->openKey("inner", read)->getString("text", null), "deep");
    EXPECT_THROW(open("from", read)->assignTo(*open("missing", read)), CError);
}

// The copy is read whole first, so a value that the target refuses leaves it as it was, and the error names that value.
TEST_F(RegistryStore, AssignsIntoAFileStoreWholeOrNotAtAll)
{
    key.setText(L"from", L"first", L"copied");
    key.setText(L"from\\inner", L"no/xml", L"x");
    const TempFolder folder;
    const auto fileStore = [&](const wchar_t* name) {
        return getValueStoreManager()->createValueStore(*folder.uri(name), readWrite);
    };

    const P<IValueStore> xml = fileStore(L"settings.xml");
    xml->setString("a", "before");
    const std::string before = folder.read(L"settings.xml");
    const String error = descriptionOf<CInvalidArgError>([&] { open("from", read)->assignTo(*xml); });
    EXPECT_NE(error->find("the value 'inner/no/xml'"), StringPos::npos) << utf8(error);
    EXPECT_EQ(folder.read(L"settings.xml"), before);
    // The open store is checked as well as the file: neither "first" nor the key "inner" may
    // remain in memory, where a later flush would save them.
    EXPECT_EQ(listOf(xml->getValueNames()) + listOf(xml->getKeyNames()), "a;");

    // A key that the target has already is opened for reading too, as a JSON store asks.
    const P<IValueStore> json = fileStore(L"settings.json");
    json->openKey("inner", readWrite)->setString("kept", "y");
    open("from", read)->assignTo(*json);
    EXPECT_EQ(json->getString("first", null), "copied");
    // Copying merges into an existing key: "kept" stays beside the value that is added. The JSON
    // store also takes the name with a slash that the XML store refused.
    EXPECT_EQ(listOf(json->openKey("inner", read)->getValueNames()), "kept;no/xml;");
}

TEST_F(RegistryStore, AssignsIntoNoKeyOfTheSourceItself)
{
    key.setText(L"from", L"text", L"top");
    key.setText(L"from\\inner", L"text", L"deep");
    const P<IValueStore> source = open("from", read);

    // The targets are the source itself, a key below it in another spelling, and a new key below
    // it. Copying into any of them would change the tree while it is being read.
    for (const char* target : {"from", "FROM/inner", "from/inner/new"})
        EXPECT_THROW(source->assignTo(*open(target)), CInvalidArgError) << target;
    // The key "new" exists because open creates it before assignTo is called; the refusal leaves
    // it empty.
    EXPECT_EQ(listOf(open("from/inner", read)->getKeyNames()), "new;");
    EXPECT_EQ(listOf(open("from/inner/new", read)->getValueNames()), "");

    // A name that merely begins like the source's is another key.
    source->assignTo(*open("fromage"));
    EXPECT_EQ(open("fromage/inner", read)->getString("text", null), "deep");
}

TEST_F(RegistryStore, AssignsARootIntoNoKeyBelowIt)
{
    // The target lies below HKEY_CURRENT_USER, so a copy of that root would contain its own
    // target.
    EXPECT_THROW(openURI("registry:HKEY_CURRENT_USER", read)->assignTo(*open("copy")), CInvalidArgError);
    EXPECT_EQ(listOf(open("", read)->getKeyNames()), "copy;");
    EXPECT_EQ(listOf(open("copy", read)->getKeyNames()), "");
}

TEST(RegistryKeyPath, NamesARootAsTheKeysBelowItDo)
{
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        const String rootPath = getRegistryKeyPath(root);
        ASSERT_FALSE(rootPath->isNull());
        // The temporary RegistryKey lives until the end of this statement, so its handle is still
        // open while the path is read.
        const String softwarePath = getRegistryKeyPath(RegistryKey(root, "Software").get());
        // Registry names ignore case, so the two paths may differ in it and still name the same
        // key.
        EXPECT_EQ(softwarePath->compareNoCase(*(rootPath + "\\Software")), 0) << utf8(softwarePath);
    }
    EXPECT_FALSE(isRegistryPathWithin(getRegistryKeyPath(HKEY_LOCAL_MACHINE), getRegistryKeyPath(HKEY_CURRENT_USER)));
}

TEST_F(RegistryStore, FollowsALinkOnlyWhereItLeadsNeitherBackNorIntoTheCopy)
{
    key.setText(L"from", L"text", L"top");
    key.setText(L"from\\inner", L"text", L"deep");
    key.setText(L"to", L"old", L"kept");
    key.setText(L"elsewhere", L"text", L"away");
    const std::wstring root = L"Software\\orlo.store\\";
    // Each link needs its target in place, so the keys are written first. "back" and "round" lead
    // to the source, "into" leads to the target, and "away" leads to a key outside both.
    const RegistryLink back(root + L"from\\back", root + L"from");
    const RegistryLink into(root + L"from\\into", root + L"to");
    const RegistryLink away(root + L"from\\away", root + L"elsewhere");
    const RegistryLink round(root + L"elsewhere\\round", root + L"from");
    // Shows that the links work before the copy relies on them: back returns to "from", away goes
    // to "elsewhere", round returns to "from", and inner holds "deep".
    ASSERT_EQ(open("from/back/away/round/inner", read)->getString("text", null), "deep");

    open("from", read)->assignTo(*open("to"));
    EXPECT_EQ(listOf(open("to", read)->getValueNames()), "old;text;");
    // "back" and "into" are left out, while "away" becomes a key with the values it leads to.
    // Inside it "round" is missing, as it would lead back to the source.
    EXPECT_EQ(listOf(open("to", read)->getKeyNames()), "away;inner;");
    EXPECT_EQ(open("to/inner", read)->getString("text", null), "deep");
    EXPECT_EQ(open("to/away", read)->getString("text", null), "away");
    EXPECT_EQ(listOf(open("to/away", read)->getKeyNames()), "");
}

TEST_F(RegistryStore, ReachesNoOtherNameThroughOneThatWindowsCannotTakeWhole)
{
    // Both a value and a key are called "a", the name that either odd name below would shrink to
    // if it were cut or lost a character. A wrong match would then find or change something.
    key.setText(L"s", L"a", L"kept");
    key.setText(L"s\\a", L"inner", L"kept");
    const P<IValueStore> store = open("s");

    // Windows would read the first up to its zero, and UTF-16 has no room for the surrogate of the second.
    const char32_t surrogate[] = {U'a', 0xD800, 0};
    for (const String& name : {String::fromLatin1("a\0b", 3), String::fromUTF32(surrogate)}) {
        // Calls that would create something reject the name as invalid, lookups answer as for a
        // name that does not exist, and deletions report that nothing was found.
        EXPECT_THROW(store->setString(name, "x"), CInvalidArgError);
        EXPECT_THROW(store->openKey(name, readWrite), CInvalidArgError);
        EXPECT_FALSE(store->hasValue(name));
        EXPECT_TRUE(store->getString(name, null)->isNull());
        EXPECT_FALSE(store->hasKey(name));
        EXPECT_EQ(store->openKey(name, read), nullptr);
        EXPECT_THROW(store->deleteValue(name), CFileNotFoundError);
        EXPECT_THROW(store->deleteKey(name), CFileNotFoundError);
    }
    // In a URI the zero arrives as %00, so the check must also cover names that come from the
    // path.
    EXPECT_THROW(openURI("registry:HKEY_CURRENT_USER/Software/orlo.store/s/a%00b", readWrite), CInvalidArgError);

    EXPECT_EQ(open("s", read)->getString("a", null), "kept");
    EXPECT_EQ(open("s/a", read)->getString("inner", null), "kept");
}

} // namespace
} // namespace orlo::win32

namespace orlo::win32 {
namespace {

// A key that may not be written refuses a copy before it changes, also where its sub-key opens for writing.
TEST_F(RegistryStore, AssignsNothingIntoAKeyOpenedForReading)
{
    key.setText(L"to\\k", L"x", L"before");
    const auto source = newObject<CJsonValueStore>(newObject<CVariantMap>(), readWrite);
    source->openKey("k", readWrite)->setString("x", "copied");
    // The value beside the sub-key matters: a copy that wrote "k" first and was refused only at
    // "z" would already have changed x.
    source->setInt32("z", 1);

    EXPECT_THROW(source->assignTo(*open("to", read)), CError);
    EXPECT_EQ(open("to/k", read)->getString("x", null), "before");
}

} // namespace
} // namespace orlo::win32
