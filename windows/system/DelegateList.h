#pragma once

#include "windows/threads/Delegate.h"

#include <vector>

namespace orlo {

/// Delegates that are called together, in the order in which they were added. It takes no lock.
class DelegateList {
public:
    void add(Delegate delegate);

    /// Removes the first entry that makes the same call; false when there is none.
    bool remove(const Delegate& delegate);

    bool isEmpty() const { return m_delegates.empty(); }

    /// A delegate may change the list: one that is removed before its turn is left out, and so is a new one.
    void operator()() const;

private:
    std::vector<Delegate> m_delegates;
};

} // namespace orlo
