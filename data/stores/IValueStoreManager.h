#pragma once

#include "data/stores/IValueStoreFactory.h"

namespace orlo {

/// A factory that asks the factories added to it, oldest first, until one gives a store. Any thread may use it; it
/// stays locked while a factory works.
class IValueStoreManager : public virtual IValueStoreFactory {
public:
    virtual void addFactory(P<IValueStoreFactory> factory) = 0;
    /// Takes back one `addFactory`, the oldest; a factory that is not there changes nothing.
    virtual void removeFactory(const IValueStoreFactory& factory) = 0;
};

/// The process-wide value-store manager.
const P<IValueStoreManager>& getValueStoreManager();

/// The creator of the process-wide value-store manager. The platform defines it and adds the factories.
P<IValueStoreManager> createValueStoreManager();

} // namespace orlo
