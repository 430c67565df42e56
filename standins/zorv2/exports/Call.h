#pragma once

#include "standins/zorv2/exports/HandleTable.h"
#include "standins/zorv2/exports/Script.h"
#include "standins/zorv2/model/Failure.h"

#include <functional>
#include <type_traits>

namespace zorv2 {

/// Keeps exceptions inside the library: one becomes the thread's last error and a result of 0 or null. A body that has
/// no result answers true.
template <class Body>
auto guarded(Body body) noexcept
{
    if constexpr (std::is_void_v<decltype(body())>) {
        return guarded([&] {
            body();
            return ZORV_TRUE;
        });
    } else {
        try {
            return body();
        } catch (const Failure& failure) {
            setLastError(failure.code, failure.detail);
        } catch (...) {
            setLastError(Error::internal);
        }
        return decltype(body()){};
    }
}

/// Runs the body of an exported function, unless a test has told the function to fail.
template <class Body>
auto call(const char* function, Body body) noexcept
{
    return guarded([&] {
        script().enter(function);
        return body();
    });
}

/// The same for a body that works on the T behind a handle.
template <class T, class Body>
auto callOn(const char* function, ZORV_HANDLE handle, Body body) noexcept
{
    return call(function, [&] { return std::invoke(body, *handles().get<T>(handle)); });
}

/// The body of a function that gives back a handle of one of these kinds.
template <class... Kinds>
ZORV_BOOL callToRemove(const char* function, ZORV_HANDLE handle) noexcept
{
    const bool removed = handles().remove<Kinds...>(handle);
    return call(function, [&] {
        if (!removed)
            throw Failure{Error::invalidHandle};
    });
}

} // namespace zorv2
