#include "windows/time/CFileTimes.h"

#include "core/platform/Paths.h"
#include "windows/support/Handles.h"
#include "windows/support/WideText.h"
#include "windows/time/FileTime.h"

namespace orlo::win32 {

CFileTimes::CFileTimes(const IURI& uri)
    : orlo::CFileTimes(0, 0, 0, /*noZone=*/true)
{
    const WideText path(uriToPath(uri, false));
    const FileHandle file(CreateFileW(path.get(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    FILETIME creation;
    FILETIME lastAccess;
    FILETIME lastWrite;
    if (file && GetFileTime(file.get(), &creation, &lastAccess, &lastWrite))
        setTimes(fileTimeToMilliseconds(creation), fileTimeToMilliseconds(lastAccess),
                 fileTimeToMilliseconds(lastWrite));
}

} // namespace orlo::win32
