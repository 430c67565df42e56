#include "windows/machine/NetworkAdapters.h"

#include "core/containers/IArray.h"
#include "core/errors/COutOfmemoryException.h"
#include "windows/machine/CNetworkAdapterInformation.h"
#include "windows/support/RegistryKey.h"

#include <cstdlib>

namespace orlo::win32 {
namespace {

constexpr wchar_t kAdapterClass[] = LR"(SYSTEM\CurrentControlSet\Control\Class\{4D36E972-E325-11CE-BFC1-08002BE10318})";

/// The first entry, in one block with all that follow it.
using AdapterList = TUniqueHandle<IP_ADAPTER_ADDRESSES*, std::free>;

AdapterList readAdapterList(decltype(&GetAdaptersAddresses) getAddresses)
{
    constexpr ULONG kUsualSize = 15'000;
    // The size that one call asks for may be outdated by the next.
    constexpr int kAttempts = 4;

    ULONG size = kUsualSize;
    ULONG result = ERROR_BUFFER_OVERFLOW;
    for (int attempt = 0; attempt < kAttempts && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
        AdapterList list(static_cast<IP_ADAPTER_ADDRESSES*>(std::malloc(size)));
        if (!list)
            throw COutOfmemoryException("Not enought memory for 'IP_ADAPTER_ADDRESSES'");
        result = getAddresses(AF_UNSPEC, GAA_FLAG_INCLUDE_PREFIX, nullptr, list.get(), &size);
        if (result == ERROR_SUCCESS)
            return list;
    }
    return {};
}

} // namespace

P<IEnum> getNetworkAdapters(decltype(&GetAdaptersAddresses) getAddresses)
{
    const AdapterList list = readAdapterList(getAddresses);
    const RegistryKey adapterClass = RegistryKey::openIfReadable(HKEY_LOCAL_MACHINE, kAdapterClass);
    const P<IArray> adapters = createArray();
    for (const IP_ADAPTER_ADDRESSES* adapter = list.get(); adapter; adapter = adapter->Next) {
        if (adapter->IfType == IF_TYPE_ETHERNET_CSMACD || adapter->IfType == IF_TYPE_IEEE80211)
            adapters->add(newObject<CNetworkAdapterInformation>(*adapter, adapterClass));
    }
    return getEnum(adapters);
}

} // namespace orlo::win32
