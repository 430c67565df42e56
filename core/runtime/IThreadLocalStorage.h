#pragma once

#include "core/object/IBase.h"

#include <cstdint>

namespace orlo {

/// A slot that holds a number and an object for each thread. Every operation acts on the calling thread's.
class IThreadLocalStorage : public virtual IBase {
public:
    virtual void setValue(std::uint32_t value) = 0;
    /// Returns 0 until a value was set.
    virtual std::uint32_t getValue() const = 0;
    /// Keeps a reference to `object`, which may be null.
    virtual void setObject(IBase* object) = 0;
    /// Lends the object; null until one was set.
    virtual IBase* getObject() const = 0;
};

} // namespace orlo
