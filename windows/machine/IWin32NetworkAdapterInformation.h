#pragma once

#include "windows/machine/INetworkAdapterInformation.h"

namespace orlo::win32 {

/// What the driver of a network adapter has put in the registry. Without such an entry an adapter is virtual and has
/// bus type 0.
class IWin32NetworkAdapterInformation : public virtual INetworkAdapterInformation {
public:
    virtual bool isPhysical() const = 0;
    virtual bool isVirtual() const = 0;
    /// One of Windows' INTERFACE_TYPE values: 0 when the entry names none, -1 when it does but not as text.
    virtual int getBusType() const = 0;
};

} // namespace orlo::win32
