#pragma once

#include "core/object/IBase.h"
#include "core/object/PFrail.h"

namespace orlo {

/// A call without arguments, put aside for later.
struct Delegate {
    PFrail<IBase> object; ///< Kept alive by the delegate when strong; may be null.
    void (*function)(void* context) = nullptr;
    void* context = nullptr;

    /// Calls `Method` on the target, which must outlive the delegate.
    template <auto Method, class T>
    static Delegate weak(T& target)
    {
        return {{}, &call<Method, T>, &target};
    }

    /// Calls `Method` on the target and keeps it alive.
    template <auto Method, class T>
    static Delegate strong(T& target)
    {
        return {PFrail<IBase>(&target), &call<Method, T>, &target};
    }

    void operator()() const { function(context); }

    /// Delegates are equal when they make the same call, however they hold their object.
    bool operator==(const Delegate& other) const { return function == other.function && context == other.context; }

private:
    template <auto Method, class T>
    static void call(void* target)
    {
        (static_cast<T*>(target)->*Method)();
    }
};

} // namespace orlo
