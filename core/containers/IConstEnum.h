#pragma once

#include "core/object/IBase.h"
#include "core/object/P.h"

#include <cstdint>

namespace orlo {

/// Hands out the items of a collection one by one, read-only. An enumerator belongs to one thread at a time.
class IConstEnum : public virtual IBase {
public:
    /// What getCount() gives when the enumerator cannot tell in advance.
    static constexpr std::uint32_t kUnknownCount = 0xFFFFFFFF;

    virtual bool hasNext() const = 0;

    /// The number of items in all, not of those left, or kUnknownCount.
    virtual std::uint32_t getCount() const = 0;

    /// Takes the next item, which is null where the collection holds null. Throws CEndOfEnumError past the end.
    virtual PC<IBase> next() = 0;

    /// Goes back to the first item.
    virtual void reset() = 0;
};

} // namespace orlo
