/*
 * Writes values into a temporary registry key and reads them back through RegistryKey, then checks
 * how raw value bytes become text. A value that is missing or of another type gives a null or
 * empty result, not an error.
 */
#include "tests/support/Text.h"
#include "tests/support/windows/TempRegistryKey.h"
#include "windows/support/RegistryKey.h"

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

TEST(RegistryKey, ReadsValuesOfTheAskedTypeAlone)
{
    const TempRegistryKey source(HKEY_CURRENT_USER, L"Software\\orlo.RegistryKeyTest");
    // These 5000 characters take 10,000 bytes, so a small fixed buffer would cut them short.
    const std::wstring longText(5000, L'\u20AC');
    const DWORD number = 0x89ABCDEF;
    source.setText(L"", L"long", longText);
    source.set(L"", L"number", REG_DWORD, &number, sizeof number);
    source.setText(L"b", L"", L"");
    source.setText(L"a", L"", L"");

    const RegistryKey key(HKEY_CURRENT_USER, source.path());
    EXPECT_EQ(key.readString(L"long"), longText.c_str());
    EXPECT_EQ(key.readDword(L"number"), number);
    EXPECT_TRUE(key.readString(L"number")->isNull());
    EXPECT_FALSE(key.readDword(L"long"));
    EXPECT_FALSE(key.read(L"absent"));
    EXPECT_EQ(key.getValueNames(), (std::vector<String>{L"long", L"number"}));
    EXPECT_EQ(key.getSubKeyNames(), (std::vector<String>{L"a", L"b"}));
}

TEST(RegistryKey, ReadsAMissingKeyAsAnEmptyOne)
{
    const RegistryKey key(HKEY_CURRENT_USER, L"Software\\orlo.NoSuchKey");
    EXPECT_FALSE(key);
    EXPECT_FALSE(key.read(L"name"));
    EXPECT_TRUE(key.getValueNames().empty());
    EXPECT_TRUE(key.getSubKeyNames().empty());
    // The handle of a missing key may serve as a parent, and the child is then missing too.
    EXPECT_FALSE(RegistryKey(key.get(), L"child"));
}

TEST(RegistryValue, DropsATerminatorButNeverACharacter)
{
    // Two bytes make one character. Only one terminator is dropped, text without one keeps its
    // "b", and half a character gives a null string.
    EXPECT_EQ((RegistryValue{REG_SZ, {'a', 0, 'b', 0, 0, 0}}.toText()), L"ab");
    EXPECT_EQ((RegistryValue{REG_SZ, {'a', 0, 'b', 0}}.toText()), L"ab");
    EXPECT_FALSE((RegistryValue{REG_SZ, {0, 0}}.toText()->isNull()));
    EXPECT_TRUE((RegistryValue{REG_SZ, {'a'}}.toText()->isNull()));
}

} // namespace
} // namespace orlo::win32
