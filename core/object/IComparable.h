#pragma once

#include "core/object/IBase.h"

namespace orlo {

/// An object that has a place in an order.
class IComparable : public virtual IBase {
public:
    /// Returns a negative number when this object comes before `other`, 0 when they are equal, else a positive one.
    virtual int compareTo(const IBase* other) const = 0;
};

} // namespace orlo
