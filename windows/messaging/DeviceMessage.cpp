#include "windows/messaging/DeviceMessage.h"

#include "windows/system/IPathes.h"

#include <dbt.h>

namespace orlo::win32 {

std::vector<P<IURI>> volumeRootsOf(LPARAM broadcast)
{
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(broadcast);
    if (!header || header->dbch_devicetype != DBT_DEVTYP_VOLUME)
        return {};

    std::vector<P<IURI>> roots;
    DWORD letters = reinterpret_cast<const DEV_BROADCAST_VOLUME*>(header)->dbcv_unitmask;
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter, letters >>= 1U) {
        if (letters & 1U)
            roots.push_back(pathToURI(String::fromWChars(&letter, 1) + L":\\"));
    }
    return roots;
}

} // namespace orlo::win32
