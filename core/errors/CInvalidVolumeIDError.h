#pragma once

#include "core/errors/CError.h"

namespace orlo {

/// A text names no volume.
class CInvalidVolumeIDError : public CError {
public:
    explicit CInvalidVolumeIDError(const String& volumeId);
};

} // namespace orlo
