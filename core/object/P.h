#pragma once

#include "core/object/IBase.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace orlo {

template <class From, class To>
concept PointerConvertibleTo = std::convertible_to<From*, To*>;

/// An owning pointer to a counted object, or null. Like a raw pointer, one `P` is not for two threads to change.
template <class T>
class P {
public:
    P() = default;
    P(std::nullptr_t) noexcept {}

    // The formatter takes a name in capitals for a macro.
    // clang-format off

    /// Shares an object that someone else holds already. New objects come from `newObject`.
    P(T* object) noexcept
        : m_object(object)
    {
        if (m_object)
            base()->addRef();
    }

    P(const P& other) noexcept
        : P(other.get())
    {
    }

    P(P&& other) noexcept
        : m_object(other.detach())
    {
    }

    template <PointerConvertibleTo<T> U>
    P(const P<U>& other) noexcept
        : P(other.get())
    {
    }

    template <PointerConvertibleTo<T> U>
    P(P<U>&& other) noexcept
        : m_object(other.detach())
    {
    }
    // clang-format on

    ~P()
    {
        if (m_object)
            base()->release();
    }

    /// The old object is released last, so it may be what keeps the new one alive.
    P& operator=(P other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    void reset() noexcept { *this = nullptr; }

    T* get() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    T* operator->() const noexcept { return m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

    bool operator==(std::nullptr_t) const noexcept { return m_object == nullptr; }

    template <class U>
    bool operator==(const P<U>& other) const noexcept
    {
        return m_object == other.get();
    }

private:
    template <class U>
    friend class P;

    template <class U, class... Args>
    friend P<U> newObject(Args&&...);

    template <class U, class Place, class... Args>
    friend P<U> newObjectAt(Place&, Args&&...);

    const IBase* base() const noexcept { return m_object; }
    T* detach() noexcept { return std::exchange(m_object, nullptr); }

    T* m_object = nullptr;
};

/// An owning pointer to a const object.
template <class T>
using PC = P<const T>;

/// Creates an object. The pointer adopts the reference that a new object starts with.
template <class T, class... Args>
P<T> newObject(Args&&... args)
{
    P<T> pointer;
    pointer.m_object = new T(std::forward<Args>(args)...);
    return pointer;
}

/// Creates an object with `new (place) T(...)`, such as in an ObjectArena.
template <class T, class Place, class... Args>
P<T> newObjectAt(Place& place, Args&&... args)
{
    P<T> pointer;
    pointer.m_object = new (place) T(std::forward<Args>(args)...);
    return pointer;
}

} // namespace orlo
