#pragma once

#include "core/object/IBase.h"
#include "core/text/String.h"

namespace lumo2::common {

/// The host's log. Plug-ins call it on whichever thread the host called them on.
class ILogger : public virtual orlo::IBase {
public:
    /// Takes one line, without a line break. What a level means is up to the host.
    virtual void log(int level, const orlo::String& text) = 0;
};

} // namespace lumo2::common
