#pragma once

#include "core/object/CObject.h"
#include "lumo2_plugins/common/IPluginHost.h"
#include "standins/host/Console.h"

namespace host {

/// The least that a plug-in needs of a host: a memory manager, and a log that goes to the standard error or nowhere.
class CHost final : public orlo::CObject,
                    public virtual lumo2::common::IPluginHost,
                    public virtual lumo2::common::ILogger {
public:
    enum class Log { shown, dropped };

    explicit CHost(Log log)
        : m_log(log)
    {
    }

    orlo::P<orlo::IMemoryManager> getMemoryManager() override { return m_memoryManager; }
    orlo::P<ILogger> getLogger() override { return this; }

    void log(int /*level*/, const orlo::String& text) override
    {
        if (m_log == Log::shown)
            printMessage(text);
    }

private:
    const Log m_log;
    const orlo::P<orlo::IMemoryManager> m_memoryManager = orlo::createMemoryManager();
};

} // namespace host
