#pragma once

#include "core/containers/TFrailArray.h"
#include "core/object/CObject.h"
#include "windows/system/IWorkerManager.h"

namespace orlo {

/// Euclid's algorithm, except that a zero on either side gives 1.
int greatestCommonDivisor(int a, int b);

/// Runs workers, at the longest interval that divides all of theirs. It takes no lock. Workers may come and go during
/// `work`.
class CWorkerManager : public CObject, public virtual IWorkerManager {
public:
    ~CWorkerManager() override;

    void work() override;
    int getInterval() const override { return m_interval; }
    void addManager(IWorkerManager& manager) override;
    void removeManager(IWorkerManager& manager) override;

    void addWorker(IWorker& worker) override;
    void addStrongWorker(IWorker& worker) override;
    void removeWorker(IWorker& worker) override;
    void updateWorker(IWorker& worker) override;

protected:
    /// Works out the interval, and tells the managers that this one works for.
    virtual void recalculateInterval();

    const TFrailArray<IWorker>& getWorkers() const { return m_workers; }

private:
    int findCommonInterval() const;

    TFrailArray<IWorker> m_workers;
    TFrailArray<IWorkerManager> m_managers;
    int m_interval = 0;
};

} // namespace orlo
