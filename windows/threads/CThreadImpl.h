#pragma once

#include "core/object/CObject.h"
#include "core/platform/ISignal.h"
#include "core/runtime/CThreadLocalStorageManager.h"
#include "windows/support/Handles.h"
#include "windows/threads/Delegate.h"
#include "windows/threads/IThread.h"

namespace orlo::win32 {

/// A Windows thread. While it runs it keeps both this object alive and the library loaded.
class CThreadImpl final : public CObject, public virtual IThread {
public:
    /// Starts the thread. Throws CError when the system refuses.
    explicit CThreadImpl(Delegate target);

    void join(int milliseconds) override;
    void setPriority(ThreadPriority priority) override;
    std::uint64_t getThreadId() const override { return m_id; }

private:
    static unsigned WINAPI threadMain(void* self);

    const P<CThreadLocalStorageManager> m_storage;
    const P<ISignal> m_done;
    const Delegate m_target;
    ModuleHandle m_module;
    KernelHandle m_handle;
    unsigned m_id = 0;
};

} // namespace orlo::win32
