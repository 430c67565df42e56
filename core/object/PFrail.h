/*
 * Pairs an object pointer with a flag, and takes and gives back a reference only through the one
 * test in owns, so that a weak or null pointer never touches the count.
 */
#pragma once

#include "core/object/IBase.h"

#include <utility>

namespace orlo {

/// A pointer that owns its object only when it is strong. A weak one must be dropped before the object goes.
template <class T>
class PFrail {
public:
    PFrail() = default;

    PFrail(T* object, bool strong = true) noexcept
        : m_object(object)
        , m_strong(strong)
    {
        if (owns())
            base()->addRef();
    }

    PFrail(const PFrail& other) noexcept
        : PFrail(other.m_object, other.m_strong)
    {
    }

    // The source becomes null, so its destructor releases nothing and the reference moves over
    // uncounted.
    PFrail(PFrail&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
        , m_strong(other.m_strong)
    {
    }

    ~PFrail()
    {
        if (owns())
            base()->release();
    }

    PFrail& operator=(PFrail other) noexcept
    {
        // The old object leaves in the by-value argument and is released on return, once the new
        // one is in place.
        std::swap(m_object, other.m_object);
        std::swap(m_strong, other.m_strong);
        return *this;
    }

    T* get() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    T* operator->() const noexcept { return m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

    bool isStrong() const noexcept { return m_strong; }

private:
    bool owns() const noexcept { return m_strong && m_object; }
    const IBase* base() const noexcept { return m_object; }

    T* m_object = nullptr;
    bool m_strong = true;
};

} // namespace orlo
