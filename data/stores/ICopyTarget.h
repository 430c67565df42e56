#pragma once

#include "core/object/IBase.h"
#include "data/stores/StoredValue.h"

#include <functional>

namespace orlo {

/// A store that tells beforehand what it would refuse, so that a copy into it (StoreCopy) is refused whole, before
/// anything is written, and taken whole. The checks read nothing and write nothing; they are for the store's thread.
class ICopyTarget : public virtual IBase {
public:
    /// Throws what the setter of `value` would throw for it under `name`, in a key `depth` levels below this store.
    virtual void checkValue(const String& name, const StoredValue& value, int depth) const = 0;
    /// Throws what `openKey` would throw for making the key `name`, `depth` levels below this store.
    virtual void checkKey(const String& name, int depth) const = 0;
    /// Runs `write`, which puts a copy into this store, and keeps the copy from reaching the file in part: a store that
    /// saves each change saves the whole copy once, when `write` has returned.
    virtual void takeWhole(const std::function<void()>& write) = 0;
};

} // namespace orlo
