#pragma once

#include "core/object/IBase.h"

#include <cstdint>

namespace orlo {

class String;

/// Follows a copy, on the copying thread. Both operations answer true to go on and false to cancel.
class ICopyProgressListener : public virtual IBase {
public:
    /// Called while a file is copied or moved.
    virtual bool onCopyProgress(std::uint64_t bytesDone, std::uint64_t bytesTotal) = 0;

    /// Called while a local copy of the named item is fetched.
    virtual bool onItemProgress(const String& name, std::uint64_t bytesDone, std::uint64_t bytesTotal) = 0;
};

} // namespace orlo
