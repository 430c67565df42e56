#pragma once

#include "core/object/CObject.h"
#include "windows/system/IWorkerManager.h"

#include <functional>
#include <string>

namespace orlo {

/// Writes its name to a log when it works, and with a "+" or "-" before it when it is added or removed.
struct CLoggingWorker final : CObject, virtual IWorker {
    CLoggingWorker(std::string& target, std::string label, int period = 0)
        : log(target)
        , name(std::move(label))
        , interval(period)
    {
    }

    void work() override
    {
        log += name;
        if (onWork)
            onWork();
    }

    int getInterval() const override { return interval; }
    void addManager(IWorkerManager&) override { log += "+" + name; }
    void removeManager(IWorkerManager&) override { log += "-" + name; }

    std::string& log;
    std::string name;
    int interval;
    std::function<void()> onWork;
};

} // namespace orlo
