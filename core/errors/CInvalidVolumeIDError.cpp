#include "core/errors/CInvalidVolumeIDError.h"

namespace orlo {

CInvalidVolumeIDError::CInvalidVolumeIDError(const String& volumeId)
    : CError("Invalid volume id: " + volumeId, "Invalid Volume ID Error")
{
}

} // namespace orlo
