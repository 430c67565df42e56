#pragma once

#include "core/object/IBase.h"

namespace orlo {

/// A saved place in a stream. Only streams of the class that made it understand it.
class IStreamMarker : public virtual IBase {
public:
    /// Says that no stream will return here. Optional: a marker that is a mere position has nothing to give up.
    virtual void discard() = 0;
};

} // namespace orlo
