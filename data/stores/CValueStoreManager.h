#pragma once

#include "core/object/CObject.h"
#include "core/runtime/Mutex.h"
#include "data/stores/IValueStoreManager.h"

#include <vector>

namespace orlo {

/// The value-store manager. It starts without factories.
class CValueStoreManager final : public CObject, public virtual IValueStoreManager {
public:
    P<IValueStore> createValueStore(const IURI& uri, ValueStoreMode mode) override;
    void addFactory(P<IValueStoreFactory> factory) override;
    void removeFactory(const IValueStoreFactory& factory) override;

private:
    Mutex m_mutex;
    std::vector<P<IValueStoreFactory>> m_factories;
};

} // namespace orlo
