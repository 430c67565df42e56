#include "tests/support/Text.h"
#include "windows/machine/CProcessorInformation.h"
#include "windows/support/RegistryKey.h"
#include "windows/system/ISystem.h"

#include <cstring>
#include <map>

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

using Leaves = std::map<std::uint32_t, CpuidWords>;

CpuidWords wordsOf(const char (&text)[sizeof(CpuidWords) + 1])
{
    std::uint32_t words[4];
    std::memcpy(words, text, sizeof words);
    return {words[0], words[1], words[2], words[3]};
}

/// The signature has a different value in each field, and all its reserved bits set.
Leaves modernLeaves()
{
    return {{0, {13, 0x756E6547, 0x6C65746E, 0x49656E69}},
            {1, {0xFA59'E6E3, 0x0102'0887, 0, 0}},
            {4, {0xFC00'4121, 0, 0, 0}},
            {0x80000000, {0x80000008, 0, 0, 0}},
            {0x80000002, wordsOf("      Imaginary ")},
            {0x80000003, wordsOf("Processor 9000 @")},
            {0x80000004, wordsOf(" 3.40GHz  \0junk!")},
            {0x80000006, {0, 0, 0x8100'6F40, 0}}};
}

P<IProcessorInformation> processorWith(const Leaves& leaves, WORD architecture = 0)
{
    return newObject<CProcessorInformation>([&](std::uint32_t leaf) { return leaves.at(leaf); }, 12, architecture);
}

TEST(Processor, TakesTheWordsOfCpuidApart)
{
    const P<IProcessorInformation> processor = processorWith(modernLeaves());
    EXPECT_EQ(processor->getVendor(), "GenuineIntel");
    EXPECT_EQ(processor->getBrandName(), "Imaginary Processor 9000 @ 3.40GHz");
    EXPECT_EQ(processor->getStepping(), 3u);
    EXPECT_EQ(processor->getModel(), 0xEu);
    EXPECT_EQ(processor->getFamily(), 6u);
    EXPECT_EQ(processor->getProcessorType(), 2u);
    EXPECT_EQ(processor->getExtendedModel(), 9u);
    EXPECT_EQ(processor->getExtendedFamily(), 0xA5u);
    EXPECT_EQ(processor->getBrandIndex(), 0x87u);
    EXPECT_EQ(processor->getL2CacheLineSize(), 64u);
    EXPECT_EQ(processor->getL2CacheAssociativity(), 6u);
    EXPECT_EQ(processor->getL2CacheSizeKB(), 0x8100u);
    EXPECT_EQ(processor->getProcessorCount(), 12u);
    EXPECT_EQ(processor->getCoresPerPackage(), 64u);
}

TEST(Processor, IgnoresLeavesBeyondTheHighest)
{
    Leaves leaves = modernLeaves();
    leaves[0].eax = 3;
    // Without extended leaves a processor answers with the words of its highest basic one.
    for (const std::uint32_t highestExtended : {0x80000003u, 0x03020101u}) {
        leaves[0x80000000].eax = highestExtended;
        const P<IProcessorInformation> processor = processorWith(leaves);
        EXPECT_EQ(processor->getFamily(), 6u);
        EXPECT_EQ(processor->getCoresPerPackage(), 0u);
        EXPECT_EQ(processor->getBrandName(), "");
        EXPECT_EQ(processor->getL2CacheSizeKB(), 0u);
    }
}

TEST(Processor, CountsNoCoresWithoutACacheDescription)
{
    Leaves leaves = modernLeaves();
    leaves[4] = {};
    EXPECT_EQ(processorWith(leaves)->getCoresPerPackage(), 0u);
}

TEST(Processor, RenumbersTheArchitectures)
{
    for (const auto& [native, expected] : {std::pair(0, 0), {9, 1}, {5, 2}, {6, 0}})
        EXPECT_EQ(static_cast<int>(processorWith(modernLeaves(), native)->getArchitecture()), expected);
}

TEST(Processor, OfThisMachineIsTheOneThatWindowsLists)
{
    const RegistryKey listed(HKEY_LOCAL_MACHINE, LR"(HARDWARE\DESCRIPTION\System\CentralProcessor\0)");
    const P<IProcessorInformation> processor = getSystem()->getProcessorInformation();
    EXPECT_EQ(processor->getVendor(), listed.readString(L"VendorIdentifier"));
    EXPECT_EQ(processor->getBrandName(), listed.readString(L"ProcessorNameString").trim(U' '));
    EXPECT_EQ(processor->getProcessorCount(), getSystem()->getProcessorCount());
}

} // namespace
} // namespace orlo::win32
