#pragma once

#include "core/object/IBase.h"

namespace orlo {

class IWorkerManager;

/// Something that has work to do at regular intervals.
class IWorker : public virtual IBase {
public:
    virtual void work() = 0;

    /// The wanted period in milliseconds; 0 for none in particular.
    virtual int getInterval() const = 0;

    /// Called once the worker has been added to a manager.
    virtual void addManager(IWorkerManager& manager) = 0;

    /// Called when the worker is removed from the manager, or the manager goes away.
    virtual void removeManager(IWorkerManager& manager) = 0;
};

} // namespace orlo
