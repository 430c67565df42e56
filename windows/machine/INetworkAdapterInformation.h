#pragma once

#include "core/object/IBase.h"
#include "core/object/P.h"

namespace orlo {

class CMacAddress;

/// A network adapter as it was when this object was made.
class INetworkAdapterInformation : public virtual IBase {
public:
    /// The adapter's identifier stands in for a missing description or friendly name.
    virtual String getDescription() const = 0;
    virtual String getFriendlyName() const = 0;
    virtual String getDnsSuffix() const = 0;
    /// Never null: an adapter without an address has one of zeros.
    virtual P<CMacAddress> getMacAddress() const = 0;
    virtual bool isDhcpEnabled() const = 0;
};

} // namespace orlo
