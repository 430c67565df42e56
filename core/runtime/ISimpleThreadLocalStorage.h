#pragma once

#include "core/object/IBase.h"

namespace orlo {

/// A slot of the operating system that holds one pointer for each thread.
class ISimpleThreadLocalStorage : public virtual IBase {
public:
    virtual void setValue(void* value) = 0;
    /// Returns null until the calling thread has set a value.
    virtual void* getValue() const = 0;
};

} // namespace orlo
