#include "data/streams/CStreamManager.h"

#include "core/object/Cast.h"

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
    return askFactories([&](IStreamFactory& factory) { return request.forwardTo(factory); });
}

P<IReplacementStream> CStreamManager::tryOpenReplacement(const IURI& target, bool overwrite)
{
    return askFactories([&](IStreamFactory& factory) -> P<IReplacementStream> {
        auto* replacing = cast<IReplacementFactory>(&factory);
        return replacing ? replacing->tryOpenReplacement(target, overwrite) : nullptr;
    });
}

template <class Ask>
auto CStreamManager::askFactories(Ask ask) -> decltype(ask(std::declval<IStreamFactory&>()))
{
    const CMutexLock lock(m_mutex);
    // The lock is recursive, so a factory may change the list while it is asked.
    const std::vector factories = m_factories;
    for (const P<IStreamFactory>& factory : factories) {
        if (auto stream = ask(*factory))
            return stream;
    }
    return {};
}

} // namespace orlo
