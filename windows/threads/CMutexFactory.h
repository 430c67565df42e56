#pragma once

#include "core/object/CObject.h"
#include "core/runtime/IMutexFactory.h"

namespace orlo::win32 {

/// Makes critical sections and named mutexes.
class CMutexFactory final : public CObject, public virtual IMutexFactory {
public:
    P<IMutex> createMutex() override;
    P<IMutex> createGlobalMutex(const String& name) override;
};

} // namespace orlo::win32
