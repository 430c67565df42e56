#pragma once

#include "core/text/String.h"

namespace orlo {

/// A value whose kind is known only at run time; `cast` to the variant classes tells which it is. Scalars never change.
/// Arrays and maps share their values, and are for one thread at a time.
class IVariant : public virtual IBase {
public:
    /// Keeps `toString` below from overriding that of IBase, which goes on naming the class. No caller has to pass it.
    struct OfValue {};

    /// The value as text for display, without quotes or escapes.
    virtual String toString(OfValue = {}) const = 0;

    /// A deep copy.
    virtual P<IVariant> clone() const = 0;
};

} // namespace orlo
