#include "windows/time/CFileTimes.h"

#include "core/platform/Paths.h"
#include "windows/support/Handles.h"
#include "windows/support/WideText.h"
#include "windows/system/EntryPath.h"
#include "windows/time/FileTime.h"

namespace orlo::win32 {

CFileTimes::CFileTimes(const IURI& uri)
    : orlo::CFileTimes(0, 0, 0, /*noZone=*/true)
{
    const std::wstring path = toEntryPath(WideText(uriToPath(uri, false)).view());
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    FILETIME creation;
    FILETIME lastAccess;
    FILETIME lastWrite;
    if (file && GetFileTime(file.get(), &creation, &lastAccess, &lastWrite))
        setTimes(fileTimeToMilliseconds(creation), fileTimeToMilliseconds(lastAccess),
                 fileTimeToMilliseconds(lastWrite));
}

} // namespace orlo::win32
