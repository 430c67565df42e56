#pragma once

#include "core/runtime/ISimpleThreadLocalStorageFactory.h"
#include "windows/threads/CSimpleThreadLocalStorage.h"

namespace orlo::win32 {

/// Makes Windows thread-local slots.
class CSimpleThreadLocalStorageFactory final : public CObject, public virtual ISimpleThreadLocalStorageFactory {
public:
    P<ISimpleThreadLocalStorage> create() override { return newObject<CSimpleThreadLocalStorage>(); }
};

} // namespace orlo::win32
