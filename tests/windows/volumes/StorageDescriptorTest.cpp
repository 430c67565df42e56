#include "tests/support/Text.h"
#include "windows/volumes/StorageDescriptor.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

constexpr std::size_t kRemovableMediaField = 10;
constexpr std::size_t kSerialOffsetField = 24;
constexpr std::size_t kBusTypeField = 28;

std::vector<std::byte> descriptorWith(std::size_t field, std::uint32_t value, std::string_view tail = {})
{
    std::vector<std::byte> bytes(40 + tail.size());
    std::memcpy(&bytes[field], &value, sizeof value);
    std::memcpy(bytes.data() + 40, tail.data(), tail.size());
    return bytes;
}

TEST(StorageDescriptor, CleansAndDecodesTheSerialNumber)
{
    const std::pair<std::string, const char*> cases[] = {
        {"  XYZ ", "XYZ"},
        {"\x01\x1F", ""},
        {"\x01 4142", "4142"},
        {"\t4142", "BA"},
        {"3431", "14"},
        {"2020", ""},
        {"414", "414"},
        {"41G2", "41G2"},
        {"1F41", "1F41"},
        {"417f", "417f"},
        {"57202d446a7E", "WD-~j"},
    };
    for (const auto& [stored, serial] : cases)
        EXPECT_EQ(readSerialNumber(descriptorWith(kSerialOffsetField, 40, stored + '\0')), serial) << stored;
}

TEST(StorageDescriptor, ReadsNoSerialNumberOutsideTheBuffer)
{
    for (const std::uint32_t offset : {0U, 40U, 43U, 44U, 0xFFFFFFFFU})
        EXPECT_EQ(readSerialNumber(descriptorWith(kSerialOffsetField, offset, "XYZ")), L"") << offset;
}

TEST(StorageDescriptor, CountsRemovableMediaAndPluggedBusesAsRemovable)
{
    EXPECT_TRUE(describesRemovableDevice(descriptorWith(kRemovableMediaField, 1)));
    std::vector<int> buses;
    for (int bus = 0; bus < 20; ++bus) {
        if (describesRemovableDevice(descriptorWith(kBusTypeField, bus)))
            buses.push_back(bus);
    }
    EXPECT_EQ(buses, (std::vector{4, 6, 7, 12, 13}));
}

} // namespace
} // namespace orlo::win32
