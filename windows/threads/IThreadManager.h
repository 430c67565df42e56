#pragma once

#include "core/object/IBase.h"
#include "core/object/P.h"

#include <cstdint>

namespace orlo {

class IThread;
struct Delegate;

/// Starts threads, and answers for the calling one.
class IThreadManager : public virtual IBase {
public:
    /// Runs the target on a new thread, at once. An exception that leaves the target ends the process.
    virtual P<IThread> createThread(Delegate target) = 0;

    /// Lets other threads and queued asynchronous calls run; with `pause`, for a millisecond.
    virtual void yield(bool pause) = 0;

    virtual void sleep(std::uint32_t milliseconds) = 0;
    virtual std::uint64_t getCurrentThreadId() const = 0;

    /// True on the oldest thread of the process.
    virtual bool isMainThread() const = 0;
};

const P<IThreadManager>& getThreadManager();

} // namespace orlo
