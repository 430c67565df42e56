/*
 * Fingerprints both case maps over a long range of code points, feeds hand-packed data to the
 * table builder, and converts strings to see the maps at work. The checksums go through the shared
 * tables, while the builder test fills an object of its own, so a refused build there cannot
 * disturb the other tests.
 */
#include "core/text/casing/UnicodeCaseTables.h"
#include "tests/core/text/EveryEncoding.h"

namespace orlo {
namespace {

/// CRC-32 of the map's values as little-endian words.
std::uint32_t checksumOf(char32_t (UnicodeCaseTables::*map)(char32_t) const)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (char32_t character = 0; character <= 0x2FA1D; ++character) {
        crc ^= (getUnicodeCaseTables().*map)(character);
        // The whole 32-bit value went in at once, so it takes 32 shifts; the result equals feeding
        // its four bytes one by one, lowest first.
        for (int bit = 0; bit < 32; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

TEST(CaseTables, AreExactlyThoseOfUnicode4)
{
    EXPECT_EQ(checksumOf(&UnicodeCaseTables::toLower), 0x3A34DF9Au);
    EXPECT_EQ(checksumOf(&UnicodeCaseTables::toUpper), 0xC03DDCDFu);
    EXPECT_EQ(getUnicodeCaseTables().toLower(0xFFFFFFFF), 0xFFFFFFFF);
}

TEST(CaseTables, AreBuiltOnlyFromStreamsThatUnpackExactly)
{
    using Bytes = std::vector<std::uint8_t>;
    UnicodeCaseTables tables;
    const auto build = [&](const Bytes& deltas, const Bytes& pages) {
        return tables.build({512, 1, deltas, pages, pages});
    };

    // One delta of 5, three of -1, and 508 of 9.
    const Bytes page = {0x00, 0x05, 0xC2, 0x7F, 0xFF, 0x81, 0xBB, 0x00, 0x09};
    // Both maps get the same page list, so toUpper(511) is 511 + 9 = 520 just as toLower(3) is 3 -
    // 1 = 2.
    ASSERT_TRUE(build(page, {0}));
    EXPECT_EQ(tables.toLower(0), 5u);
    EXPECT_EQ(tables.toLower(3), 2u);
    EXPECT_EQ(tables.toUpper(511), 520u);

    for (auto end = page.begin(); end != page.end(); ++end)
        EXPECT_FALSE(build({page.begin(), end}, {0}));
    EXPECT_FALSE(build({0x81, 0xC0, 0x00, 0x09}, {0})) << "a run too long";
    EXPECT_FALSE(build(page, {0, 0})) << "data left over";
    EXPECT_FALSE(build(page, {1})) << "no such page";
    // A refused build keeps nothing of the earlier good one: 0 maps to itself again and no longer
    // to 5.
    EXPECT_EQ(tables.toLower(0), 0u);
}

TEST(CaseConversion, MapsEachCodePoint)
{
    EXPECT_EQ(String(L"İKΣ\U00010400").toLower(), L"ikσ\U00010428");
    // The maps go from one code point to one, so ß stays as it is. The ı shrinks from two bytes to
    // one, so the byte length cannot be taken over from the source.
    EXPECT_EQ(bytesOf(toUTF8String(L"ıßç")->toUpper()), "I\xC3\x9F\xC3\x87");

    const String upper = L"ABC 1";
    EXPECT_EQ(upper->toUpper().get(), upper.get());
}

TEST(CaseConversion, LosesNothingOfCodePageText)
{
    EXPECT_TRUE(String("\xE9")->toUpper()->hasEncoding(kCPEncodingId));
    EXPECT_EQ(String(String("a\xFF\x80")->toUpper()), L"AŸ€");
}

} // namespace
} // namespace orlo
