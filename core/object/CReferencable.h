#pragma once

#include "core/object/Atomic.h"

namespace orlo {

/// A reference count that starts at 1, in a copy too, and destroys the object when it reaches 0.
class CReferencable {
public:
    virtual ~CReferencable() = default;

    virtual void addRef() const { atomicIncrement(m_refCount); }

    virtual void release() const
    {
        if (atomicDecrement(m_refCount))
            return;
        m_refCount.store(kDying, std::memory_order_relaxed);
        destroy();
    }

protected:
    CReferencable() = default;
    CReferencable(const CReferencable&) {}
    CReferencable& operator=(const CReferencable&) { return *this; }

    /// Called once the last reference is gone; deletes the object.
    virtual void destroy() const;

    /// For a subclass that recycles its objects rather than deleting them.
    mutable AtomicCounter m_refCount = 1;

private:
    /// So far from zero that a destructor may hand `this` to a smart pointer without a second destruction.
    static constexpr std::int32_t kDying = -1'000'000;
};

} // namespace orlo
