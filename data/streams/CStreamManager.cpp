#include "data/streams/CStreamManager.h"

#include <algorithm>
#include <utility>

namespace orlo {

void CStreamManager::addFactory(P<IStreamFactory> factory)
{
    const CMutexLock lock(m_mutex);
    m_factories.push_back(std::move(factory));
}

void CStreamManager::removeFactory(const IStreamFactory& factory)
{
    const CMutexLock lock(m_mutex);
    const auto entry = std::ranges::find(m_factories, &factory, &P<IStreamFactory>::get);
    if (entry != m_factories.end())
        m_factories.erase(entry);
}

P<IStreamBase> CStreamManager::tryOpen(const StreamRequest& request)
{
    const CMutexLock lock(m_mutex);
    // The lock is recursive, so a factory may change the list while it is asked.
    const std::vector factories = m_factories;
    for (const P<IStreamFactory>& factory : factories) {
        if (P<IStreamBase> stream = request.forwardTo(*factory))
            return stream;
    }
    return {};
}

} // namespace orlo
