#pragma once

#include "windows/system/IWorker.h"

namespace orlo {

/// A worker whose work is to run other workers, the last one added first.
class IWorkerManager : public virtual IWorker {
public:
    /// The worker is not kept alive: remove it before it dies.
    virtual void addWorker(IWorker& worker) = 0;

    /// The worker is kept alive until it is removed.
    virtual void addStrongWorker(IWorker& worker) = 0;

    virtual void removeWorker(IWorker& worker) = 0;

    /// A worker calls this when its interval has changed.
    virtual void updateWorker(IWorker& worker) = 0;
};

} // namespace orlo
