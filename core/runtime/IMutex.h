#pragma once

#include "core/object/IBase.h"

#include <cstdint>

namespace orlo {

/// A recursive lock: its owner may lock it again, and unlocks it as often.
class IMutex : public virtual IBase {
public:
    virtual void lock() = 0;
    virtual void unlock() = 0;
    /// Returns whether the calling thread now owns the mutex. Only a named mutex waits out the time-out.
    virtual bool tryLock(std::uint32_t timeoutMs) = 0;
};

} // namespace orlo
