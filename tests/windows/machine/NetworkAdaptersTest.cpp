#include "core/containers/Enumeration.h"
#include "core/errors/COutOfmemoryException.h"
#include "core/errors/CParseError.h"
#include "tests/support/Errors.h"
#include "tests/support/windows/TempRegistryKey.h"
#include "windows/machine/CNetworkAdapterInformation.h"
#include "windows/machine/NetworkAdapters.h"
#include "windows/support/RegistryKey.h"
#include "windows/system/ISystem.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <sddl.h>

namespace orlo::win32 {
namespace {

IP_ADAPTER_ADDRESSES entryNamed(const char* identifier, IFTYPE type = IF_TYPE_ETHERNET_CSMACD)
{
    IP_ADAPTER_ADDRESSES entry{};
    entry.AdapterName = const_cast<char*>(identifier);
    entry.Description = entry.FriendlyName = entry.DnsSuffix = const_cast<wchar_t*>(L"");
    entry.IfType = type;
    return entry;
}

std::vector<String> describe(const P<IEnum>& adapters)
{
    std::vector<String> lines;
    for (const auto& adapter : itemsOf<const INetworkAdapterInformation>(adapters))
        lines.push_back(adapter->getDescription() + " " + adapter->getMacAddress()->toString());
    return lines;
}

TEST(NetworkAdapters, AreTheEthernetAndWirelessOnesThatWindowsLists)
{
    std::vector<IP_ADAPTER_ADDRESSES> list(1000);
    ULONG size = list.size() * sizeof list[0];
    ASSERT_EQ(GetAdaptersAddresses(AF_UNSPEC, 0, nullptr, list.data(), &size), 0u);
    std::vector<String> expected;
    for (const IP_ADAPTER_ADDRESSES* entry = list.data(); entry; entry = entry->Next) {
        if (entry->IfType == 6 || entry->IfType == 71)
            expected.push_back(String(entry->Description) + " " + CMacAddress(entry->PhysicalAddress).toString());
    }
    EXPECT_EQ(describe(getSystem()->getNetworkAdapters()), expected);
}

/// Gives four adapters once it has asked, in steps of 10,000 bytes, for a buffer of this size.
template <ULONG needed>
ULONG WINAPI growingList(ULONG, ULONG, void*, IP_ADAPTER_ADDRESSES* list, ULONG* size)
{
    if (*size < needed) {
        *size += 10'000;
        return ERROR_BUFFER_OVERFLOW;
    }
    std::ranges::copy(std::array{entryNamed("loopback", 24), entryNamed("wireless", 71), entryNamed("tunnel", 131),
                                 entryNamed("wired", 6)},
                      list);
    for (int index = 0; index < 3; ++index)
        list[index].Next = &list[index + 1];
    return ERROR_SUCCESS;
}

template <ULONG error, ULONG needed>
ULONG WINAPI noList(ULONG, ULONG, void*, IP_ADAPTER_ADDRESSES*, ULONG* size)
{
    *size = needed;
    return error;
}

TEST(NetworkAdapters, AreAskedForUpToFourTimes)
{
    EXPECT_EQ(describe(getNetworkAdapters(growingList<45'000>)),
              (std::vector<String>{"wireless 00-00-00-00-00-00", "wired 00-00-00-00-00-00"}));
    EXPECT_FALSE(getNetworkAdapters(growingList<45'001>)->hasNext());
    EXPECT_FALSE(getNetworkAdapters(noList<ERROR_NO_DATA, 0>)->hasNext());
    EXPECT_EQ(descriptionOf<COutOfmemoryException>([] { getNetworkAdapters(noList<ERROR_BUFFER_OVERFLOW, ~0u - 99>); }),
              "Not enought memory for 'IP_ADAPTER_ADDRESSES'");
}

TEST(NetworkAdapters, TakeTheirFieldsFromTheEntry)
{
    IP_ADAPTER_ADDRESSES entry = entryNamed("{id}");
    std::ranges::copy(std::array<BYTE, 8>{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E, 0x6F, 0x70}, entry.PhysicalAddress);
    entry.Flags = ~4u;
    const auto bare = newObject<CNetworkAdapterInformation>(entry, RegistryKey());
    EXPECT_EQ(bare->getFriendlyName(), "{id}");
    EXPECT_EQ(bare->getMacAddress()->toString(), "00-00-00-00-00-00");
    EXPECT_FALSE(bare->isDhcpEnabled());

    wchar_t texts[][9] = {L"Card", L"Office", L"lan.test"};
    entry.Description = texts[0];
    entry.FriendlyName = texts[1];
    entry.DnsSuffix = texts[2];
    entry.PhysicalAddressLength = 8;
    entry.Flags = 4;
    const auto full = newObject<CNetworkAdapterInformation>(entry, RegistryKey());
    std::memset(texts, 0, sizeof texts);
    EXPECT_EQ(full->getDescription(), "Card");
    EXPECT_EQ(full->getFriendlyName(), "Office");
    EXPECT_EQ(full->getDnsSuffix(), "lan.test");
    EXPECT_EQ(full->getMacAddress()->toString(), "00-1A-2B-3C-4D-5E");
    EXPECT_TRUE(full->isDhcpEnabled());
}

class AdapterDrivers : public testing::Test {
protected:
    void setNumber(const wchar_t* driver, const wchar_t* name, DWORD value) const
    {
        m_class.set(driver, name, REG_DWORD, &value, sizeof value);
    }

    P<IWin32NetworkAdapterInformation> adapter(const char* identifier) const
    {
        return newObject<CNetworkAdapterInformation>(entryNamed(identifier),
                                                     RegistryKey(HKEY_CURRENT_USER, m_class.path()));
    }

    const TempRegistryKey m_class{HKEY_CURRENT_USER, LR"(Software\OrloAdapterClass)"};
};

TEST_F(AdapterDrivers, TellWhetherAnAdapterIsPhysicalAndOnWhichBus)
{
    m_class.setText(L"0000", L"DriverDesc", L"of no adapter");
    for (const wchar_t* driver : {L"Card", L"Tap", L"Bare", L"Broken"})
        m_class.setText(driver, L"NetCfgInstanceId", driver);
    setNumber(L"Card", L"Characteristics", 0x84);
    m_class.setText(L"Card", L"BusType", L"15");
    setNumber(L"Tap", L"Characteristics", 0x81);
    setNumber(L"Tap", L"BusType", 5);
    m_class.setText(L"Broken", L"BusType", L"PCI");

    const std::tuple<const char*, bool, int> cases[] = {
        {"CARD", true, 15}, {"tap", false, -1}, {"Bare", true, 0}, {"Car", false, 0}};
    for (const auto& [identifier, isPhysical, busType] : cases) {
        SCOPED_TRACE(identifier);
        EXPECT_EQ(adapter(identifier)->isPhysical(), isPhysical);
        EXPECT_EQ(adapter(identifier)->isVirtual(), !isPhysical);
        EXPECT_EQ(adapter(identifier)->getBusType(), busType);
    }
    EXPECT_THROW(adapter("Broken"), CParseError);
}

void setAccess(HKEY key, const wchar_t* rules)
{
    TUniqueHandle<PSECURITY_DESCRIPTOR, LocalFree> descriptor;
    ConvertStringSecurityDescriptorToSecurityDescriptorW(rules, SDDL_REVISION_1, descriptor.put(), nullptr);
    EXPECT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor.get()), ERROR_SUCCESS);
}

// Windows has such a key among the drivers, closed even to administrators.
TEST_F(AdapterDrivers, AreSearchedPastAKeyThatMayNotBeRead)
{
    m_class.setText(L"Properties", L"NetCfgInstanceId", L"Hidden");
    m_class.setText(L"Z", L"NetCfgInstanceId", L"Card");
    const RegistryKey closed(HKEY_CURRENT_USER, String(m_class.path()) + L"\\Properties", KEY_ALL_ACCESS);

    setAccess(closed.get(), L"D:(D;;KR;;;WD)");
    EXPECT_NO_THROW({
        EXPECT_TRUE(adapter("Card")->isPhysical());
        EXPECT_FALSE(adapter("Hidden")->isPhysical());
    });
    setAccess(closed.get(), L"D:(A;;KA;;;WD)");
}

} // namespace
} // namespace orlo::win32
