#include "windows/machine/CNetworkAdapterInformation.h"

#include "core/text/NumberText.h"
#include "windows/support/RegistryKey.h"

namespace orlo::win32 {
namespace {

/// NCF_PHYSICAL among a driver's characteristics.
constexpr std::uint32_t kPhysical = 4;
constexpr int kUndefinedBusType = -1;

String orIdentifier(const String& name, const IP_ADAPTER_ADDRESSES& adapter)
{
    return name->isEmpty() ? String(adapter.AdapterName) : name;
}

P<CMacAddress> macAddressOf(const IP_ADAPTER_ADDRESSES& adapter)
{
    constexpr CMacAddress::Bytes kNone{};
    return newObject<CMacAddress>(adapter.PhysicalAddressLength != 0 ? adapter.PhysicalAddress : kNone.data());
}

RegistryKey findDriverKey(const RegistryKey& adapterClass, const String& identifier)
{
    for (const String& name : adapterClass.getSubKeyNames()) {
        RegistryKey driver = RegistryKey::openIfReadable(adapterClass.get(), name);
        if (driver && driver.readString(L"NetCfgInstanceId")->equalsAtNoCase(*identifier))
            return driver;
    }
    return RegistryKey();
}

int readBusType(const RegistryKey& driver)
{
    if (!driver.read(L"BusType"))
        return 0;
    const String text = driver.readString(L"BusType");
    return text->isNull() ? kUndefinedBusType : parseInt32(text);
}

} // namespace

CNetworkAdapterInformation::CNetworkAdapterInformation(const IP_ADAPTER_ADDRESSES& adapter,
                                                       const RegistryKey& adapterClass)
    : m_description(orIdentifier(adapter.Description, adapter))
    , m_friendlyName(orIdentifier(adapter.FriendlyName, adapter))
    , m_dnsSuffix(adapter.DnsSuffix)
    , m_macAddress(macAddressOf(adapter))
    , m_isDhcpEnabled(adapter.Flags & IP_ADAPTER_DHCP_ENABLED)
{
    if (const RegistryKey driver = findDriverKey(adapterClass, adapter.AdapterName)) {
        m_isPhysical = driver.readDword(L"Characteristics").value_or(kPhysical) & kPhysical;
        m_busType = readBusType(driver);
    }
}

} // namespace orlo::win32
