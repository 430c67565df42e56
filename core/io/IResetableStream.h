#pragma once

#include "core/io/IStreamBase.h"
#include "core/io/IStreamMarker.h"

namespace orlo {

/// A stream that can return to a place where it has been.
class IResetableStream : public virtual IStreamBase {
public:
    /// Saves the current position.
    virtual P<IStreamMarker> createMarker() const = 0;
    /// Returns to a saved position. Throws CCastError for the marker of another class of stream.
    virtual void reset(const IStreamMarker& marker) = 0;
};

} // namespace orlo
