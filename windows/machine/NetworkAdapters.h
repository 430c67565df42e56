#pragma once

#include "core/containers/IEnum.h"

#include <winsock2.h>

#include <iphlpapi.h>

namespace orlo::win32 {

/// An IWin32NetworkAdapterInformation for each Ethernet or wireless adapter; none when Windows gives no list. Throws
/// COutOfmemoryException, and CParseError for a driver whose bus type is no number.
P<IEnum> getNetworkAdapters(decltype(&GetAdaptersAddresses) getAddresses = GetAdaptersAddresses);

} // namespace orlo::win32
