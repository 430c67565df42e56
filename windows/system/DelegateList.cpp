#include "windows/system/DelegateList.h"

#include <algorithm>

namespace orlo {

void DelegateList::add(Delegate delegate)
{
    m_delegates.push_back(std::move(delegate));
}

bool DelegateList::remove(const Delegate& delegate)
{
    const auto found = std::ranges::find(m_delegates, delegate);
    if (found == m_delegates.end())
        return false;

    // The object goes only once the list is whole again, since its destructor may come back here.
    const Delegate removed = std::move(*found);
    m_delegates.erase(found);
    return true;
}

void DelegateList::operator()() const
{
    for (const Delegate& delegate : std::vector(m_delegates)) {
        if (std::ranges::find(m_delegates, delegate) != m_delegates.end())
            delegate();
    }
}

} // namespace orlo
