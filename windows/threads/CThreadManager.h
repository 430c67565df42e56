#pragma once

#include "core/object/CObject.h"
#include "windows/threads/IThreadManager.h"

#include <atomic>

namespace orlo::win32 {

/// The thread services of Windows.
class CThreadManager final : public CObject, public virtual IThreadManager {
public:
    P<IThread> createThread(Delegate target) override;
    void yield(bool pause) override;
    void sleep(std::uint32_t milliseconds) override;
    std::uint64_t getCurrentThreadId() const override;
    bool isMainThread() const override;

private:
    mutable std::atomic<std::uint32_t> m_mainThreadId = 0; ///< 0 until it has been found.
};

} // namespace orlo::win32
