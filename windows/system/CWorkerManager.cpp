#include "windows/system/CWorkerManager.h"

#include <cstdint>
#include <utility>

namespace orlo {

int greatestCommonDivisor(int a, int b)
{
    if (a == 0 || b == 0)
        return 1;

    // In 32 bits the remainder of the lowest number by -1 traps.
    while (const auto remainder = static_cast<int>(std::int64_t{a} % b))
        a = std::exchange(b, remainder);
    return b;
}

CWorkerManager::~CWorkerManager()
{
    for (const P<IWorker>& worker : m_workers.lastToFirst())
        worker->removeManager(*this);
}

void CWorkerManager::work()
{
    for (const P<IWorker>& worker : m_workers.lastToFirst())
        worker->work();
}

void CWorkerManager::addManager(IWorkerManager& manager)
{
    m_managers.addWeak(manager);
}

void CWorkerManager::removeManager(IWorkerManager& manager)
{
    m_managers.remove(manager);
}

void CWorkerManager::addWorker(IWorker& worker)
{
    m_workers.addWeak(worker);
    recalculateInterval();
    worker.addManager(*this);
}

void CWorkerManager::addStrongWorker(IWorker& worker)
{
    m_workers.add(&worker);
    recalculateInterval();
    worker.addManager(*this);
}

void CWorkerManager::removeWorker(IWorker& worker)
{
    worker.removeManager(*this);
    m_workers.remove(worker);
    recalculateInterval();
}

void CWorkerManager::updateWorker(IWorker&)
{
    recalculateInterval();
}

void CWorkerManager::recalculateInterval()
{
    m_interval = findCommonInterval();
    for (const P<IWorkerManager>& manager : m_managers.lastToFirst())
        manager->updateWorker(*this);
}

int CWorkerManager::findCommonInterval() const
{
    int common = 0;
    for (const P<IWorker>& worker : m_workers.firstToLast()) {
        const int interval = worker->getInterval();
        if (interval == 0)
            continue;
        common = common == 0 ? interval : greatestCommonDivisor(interval, common);
        if (common <= 1)
            return 1;
    }
    return common;
}

} // namespace orlo
