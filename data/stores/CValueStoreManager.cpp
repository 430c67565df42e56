#include "data/stores/CValueStoreManager.h"

#include <algorithm>
#include <utility>

namespace orlo {

P<IValueStore> CValueStoreManager::createValueStore(const IURI& uri, ValueStoreMode mode)
{
    const CMutexLock lock(m_mutex);
    // The lock is recursive, so a factory may change the list while it is asked.
    const std::vector factories = m_factories;
    for (const P<IValueStoreFactory>& factory : factories) {
        if (P<IValueStore> store = factory->createValueStore(uri, mode))
            return store;
    }
    return {};
}

void CValueStoreManager::addFactory(P<IValueStoreFactory> factory)
{
    const CMutexLock lock(m_mutex);
    m_factories.push_back(std::move(factory));
}

void CValueStoreManager::removeFactory(const IValueStoreFactory& factory)
{
    const CMutexLock lock(m_mutex);
    const auto entry = std::ranges::find(m_factories, &factory, &P<IValueStoreFactory>::get);
    if (entry != m_factories.end())
        m_factories.erase(entry);
}

} // namespace orlo
