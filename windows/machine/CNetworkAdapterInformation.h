#pragma once

#include "core/object/CObject.h"
#include "data/values/CMacAddress.h"
#include "windows/machine/IWin32NetworkAdapterInformation.h"

#include <winsock2.h>

#include <iphlpapi.h>

namespace orlo::win32 {

class RegistryKey;

/// Joins an entry of Windows' adapter list with the registry key of the adapter's driver.
class CNetworkAdapterInformation final : public CObject, public virtual IWin32NetworkAdapterInformation {
public:
    /// `adapterClass` has a sub-key for each installed driver. Throws CParseError for a bus type that is no number.
    CNetworkAdapterInformation(const IP_ADAPTER_ADDRESSES& adapter, const RegistryKey& adapterClass);

    String getDescription() const override { return m_description; }
    String getFriendlyName() const override { return m_friendlyName; }
    String getDnsSuffix() const override { return m_dnsSuffix; }
    P<CMacAddress> getMacAddress() const override { return m_macAddress; }
    bool isDhcpEnabled() const override { return m_isDhcpEnabled; }

    bool isPhysical() const override { return m_isPhysical; }
    bool isVirtual() const override { return !m_isPhysical; }
    int getBusType() const override { return m_busType; }

private:
    const String m_description;
    const String m_friendlyName;
    const String m_dnsSuffix;
    const P<CMacAddress> m_macAddress;
    const bool m_isDhcpEnabled;
    bool m_isPhysical = false;
    int m_busType = 0;
};

} // namespace orlo::win32
