#pragma once

#include "core/memory/IMemoryManager.h"
#include "core/object/P.h"
#include "lumo2_plugins/common/ILogger.h"

namespace lumo2::common {

/// What a host lends its plug-ins. Neither result is null.
class IPluginHost : public virtual orlo::IBase {
public:
    /// The origin of every block of samples.
    virtual orlo::P<orlo::IMemoryManager> getMemoryManager() = 0;

    virtual orlo::P<ILogger> getLogger() = 0;
};

} // namespace lumo2::common
