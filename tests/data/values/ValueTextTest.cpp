/*
 * Checks the text forms of versions, MAC addresses and hex data: the writing of all three and, for
 * the last two, the reading with its errors.
 */
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CParseError.h"
#include "core/memory/CMemoryBlock.h"
#include "data/values/CMacAddress.h"
#include "data/values/COSVersionInfo.h"
#include "data/values/HexText.h"
#include "tests/support/Errors.h"

#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const IMemoryBlock& block)
{
    return {block.getData(), block.getData() + block.getSize()};
}

TEST(Version, IsWrittenAsFourSignedNumbers)
{
    EXPECT_EQ(CVersion(6, 1, 7601, -1).toString(), "6.1.7601.-1");
    EXPECT_EQ(COSVersionInfo("Windows", 6, 1, 7601, 0).toString(), "6.1.7601.0");
}

TEST(MacAddress, IsReadInThreeFormsAndWrittenInOne)
{
    for (const char* text : {"00-1a-2B-3c-4D-fe", "00:1A:2B:3C:4D:FE", "001A2B3C4DFE"})
        EXPECT_EQ(CMacAddress(text).toString(), "00-1A-2B-3C-4D-FE") << text;

    const unsigned char bytes[] = {0xFF, 0x80, 0, 1, 0x0A, 0x10};
    EXPECT_EQ(CMacAddress(bytes).toString(), "FF-80-00-01-0A-10");
}

TEST(MacAddress, RefusesAnyOtherText)
{
    // Several of these have the length of a good form, 17 or 12 characters, and fail only on a
    // separator or digit: "00-1A-2B-3C-" has 12.
    for (const char* text : {"", "00-1A-2B-3C-4D", "00-1A-2B-3C-4D-5E-6F", "00.1A.2B.3C.4D.5E", "00--1A-2B-3C-4D-5",
                             "00-1A:2B-3C-4D-5E", "00-1A-2B-3C-", "0G1A2B3C4D5E", "001A2B3C4D5E6F708"}) {
        // The braces matter: the statement CMacAddress(text); would declare a variable named text
        // and parse nothing.
        EXPECT_EQ(descriptionOf<CException>([&] { CMacAddress{text}; }),
                  "Could not parse mac address '" + String(text) + "'");
    }
}

TEST(HexText, WritesLowerCaseDigits)
{
    EXPECT_EQ(bytesToHex("\x00\xAB\x7F", 3), "00ab7f");
    EXPECT_EQ(bytesToHex(nullptr, 0), "");
    EXPECT_THROW(bytesToHex("", -1), CInvalidArgError);
}

TEST(HexText, ReadsPairsOfEitherCaseBehindAnOffset)
{
    CMemoryBlock block(2, "\x01\x02");
    hexToBytes("09aFfA", block, 2);
    EXPECT_EQ(bytesOf(block), (Bytes{1, 2, 0x09, 0xAF, 0xFA}));
    // The block ends up with the offset plus the bytes read, here 1 + 1, so the older bytes behind
    // them are gone. The unpaired "z" is ignored although it is no digit.
    hexToBytes("10z", block, 1);
    EXPECT_EQ(bytesOf(block), (Bytes{1, 0x10}));
}

TEST(HexText, StopsAtTheFirstCharacterThatIsNoDigit)
{
    // The ASCII characters lie just outside the ranges 0-9, A-F and a-f. U+0141 has the low byte
    // of "A", so cutting it to eight bits would let it pass.
    for (const wchar_t* text : {L"42g0", L"420G", L"42/0", L"42:0", L"42@0", L"42`0", L"42\u01410"}) {
        CMemoryBlock block;
        EXPECT_EQ(descriptionOf<CParseError>([&] { hexToBytes(text, block, 0); }), "Error parsing hex data.");
        // The good pair before the bad one has already been written when the error is raised.
        EXPECT_EQ(block.getData()[0], 0x42);
    }
    CMemoryBlock block;
    EXPECT_THROW(hexToBytes("0000", block, -1), CInvalidArgError);
}

} // namespace
} // namespace orlo
