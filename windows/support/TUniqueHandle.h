#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace orlo::win32 {

/// The one owner of a handle, which it gives back through `close`. `invalid` is the value that stands for none.
template <class Handle, auto close, std::intptr_t invalid = 0>
class TUniqueHandle {
public:
    TUniqueHandle() = default;

    explicit TUniqueHandle(Handle handle) noexcept
        : m_handle(handle)
    {
    }

    TUniqueHandle(TUniqueHandle&& other) noexcept
        : m_handle(other.release())
    {
    }

    TUniqueHandle& operator=(TUniqueHandle&& other) noexcept
    {
        reset(other.release());
        return *this;
    }

    ~TUniqueHandle() { reset(); }

    Handle get() const noexcept { return m_handle; }
    Handle operator->() const noexcept { return m_handle; }
    explicit operator bool() const noexcept { return m_handle != none(); }

    /// Closes the handle and returns the place for a call to write a new one to.
    Handle* put() noexcept
    {
        reset();
        return &m_handle;
    }

    /// Hands the handle to the caller without closing it.
    [[nodiscard]] Handle release() noexcept { return std::exchange(m_handle, none()); }

    void reset(Handle handle = none()) noexcept
    {
        if (const Handle old = std::exchange(m_handle, handle); old != none())
            close(old);
    }

private:
    static Handle none() noexcept
    {
        if constexpr (std::is_pointer_v<Handle>)
            return reinterpret_cast<Handle>(invalid);
        else
            return static_cast<Handle>(invalid);
    }

    Handle m_handle = none();
};

} // namespace orlo::win32
