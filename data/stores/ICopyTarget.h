#pragma once

#include "core/object/IBase.h"
#include "data/stores/StoredValue.h"

namespace orlo {

/// A store that tells beforehand what it would refuse, so that a copy into it (StoreCopy) is refused whole, before
/// anything is written. The checks read nothing and write nothing; they are for the store's thread.
class ICopyTarget : public virtual IBase {
public:
    /// Throws what the setter of `value` would throw for it under `name`, in a key `depth` levels below this store.
    virtual void checkValue(const String& name, const StoredValue& value, int depth) const = 0;
    /// Throws what `openKey` would throw for making the key `name`, `depth` levels below this store.
    virtual void checkKey(const String& name, int depth) const = 0;
};

} // namespace orlo
