#pragma once

#include "data/stores/IValueStore.h"

namespace orlo {

class IURI;

/// Opens value stores by URI.
class IValueStoreFactory : public virtual IBase {
public:
    /// Null when the URI is not for this factory. A store that does not exist yet starts empty.
    virtual P<IValueStore> createValueStore(const IURI& uri, ValueStoreMode mode) = 0;
};

} // namespace orlo
