#pragma once

#include "core/object/IBase.h"

#include <cstdint>

namespace orlo {

enum class ThreadPriority { idle, lowest, belowNormal, normal, aboveNormal, highest, timeCritical };

/// A running or finished thread. It runs to its end whether or not anyone holds it.
class IThread : public virtual IBase {
public:
    /// Waits until the thread's target has returned, without limit for 0. Throws CError when the time runs out.
    virtual void join(int milliseconds) = 0;

    /// A value outside the enumeration means normal. Throws CError when the system refuses.
    virtual void setPriority(ThreadPriority priority) = 0;

    virtual std::uint64_t getThreadId() const = 0;
};

} // namespace orlo
