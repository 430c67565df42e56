#pragma once

#include "core/object/IBase.h"
#include "core/object/P.h"

#include <cstdint>

namespace orlo {

/// A flag that one thread sets and others wait for. It stays set until it is reset.
class ISignal : public virtual IBase {
public:
    /// The time-out that never runs out.
    static constexpr std::uint64_t kForever = ~std::uint64_t{0};

    virtual void set() = 0;
    virtual void reset() = 0;
    virtual bool isSet() const = 0;

    /// Returns false when the time ran out first. Only the low 32 bits of the time-out count.
    virtual bool wait(std::uint64_t milliseconds) const = 0;
};

} // namespace orlo
