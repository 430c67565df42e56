#pragma once

#include "core/containers/CFrailArrayTemplateBase.h"
#include "core/containers/TPullRange.h"

#include <optional>

namespace orlo {

/// A list of listeners, each held strongly or weakly as it was added. It takes no lock: that is its owner's task.
///
///     for (const P<ITimerListener>& listener : m_listeners.lastToFirst())
///         listener->onTimer(*this);
///
/// A walk holds each listener for the time of its call, and that call may change or even destroy the list: a listener
/// that is removed before its turn is left out, and so is one that is added during the walk.
template <class T>
class TFrailArray final : public CFrailArrayTemplateBase {
public:
    /// Appends an entry that keeps the listener, which may be null, alive.
    void add(const P<T>& listener) { addEntry(PFrail<IBase>(listener.get())); }

    /// Appends an entry that only points to the listener, which must be removed before it is destroyed.
    void addWeak(T& listener) { addEntry(PFrail<IBase>(&listener, false)); }

    /// A strong handle, also for a weak entry; null when the entry is null or no T.
    PFrail<T> at(int index) const { return PFrail<T>(dynamic_cast<T*>(listenerAt(index))); }

    /// The listeners as a range of P<T>, without the null ones.
    auto firstToLast() const { return listeners(Direction::firstToLast); }
    auto lastToFirst() const { return listeners(Direction::lastToFirst); }

private:
    auto listeners(Direction direction) const
    {
        return TPullRange([walk = Walk(*this, direction)]() mutable -> std::optional<P<T>> {
            while (const Entry* entry = walk.next()) {
                if (T* listener = dynamic_cast<T*>(entry->get()))
                    return P<T>(listener);
            }
            return std::nullopt;
        });
    }
};

} // namespace orlo
