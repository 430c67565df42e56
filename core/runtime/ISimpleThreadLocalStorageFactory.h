#pragma once

#include "core/object/P.h"
#include "core/runtime/ISimpleThreadLocalStorage.h"

namespace orlo {

/// Makes the operating system's thread slots.
class ISimpleThreadLocalStorageFactory : public virtual IBase {
public:
    virtual P<ISimpleThreadLocalStorage> create() = 0;
};

const P<ISimpleThreadLocalStorageFactory>& getSimpleThreadLocalStorageFactory();

} // namespace orlo
