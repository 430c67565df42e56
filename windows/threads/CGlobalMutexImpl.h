#pragma once

#include "core/object/CObject.h"
#include "core/runtime/IMutex.h"
#include "core/text/String.h"
#include "windows/support/Handles.h"

namespace orlo::win32 {

/// A named mutex, shared by every process that opens the name. One whose owner ended without unlocking counts as free.
class CGlobalMutexImpl final : public CObject, public virtual IMutex {
public:
    /// Throws `CException` when the system refuses the name.
    explicit CGlobalMutexImpl(const String& name);

    /// Throws `CException` when the wait fails.
    void lock() override;
    void unlock() override;
    bool tryLock(std::uint32_t timeoutMs) override;

private:
    String m_name;
    KernelHandle m_mutex;
};

} // namespace orlo::win32
