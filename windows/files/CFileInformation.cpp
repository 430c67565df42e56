#include "windows/files/CFileInformation.h"

#include "windows/files/FileQueries.h"
#include "windows/files/LocalPath.h"
#include "windows/time/CFileTimes.h"

namespace orlo::win32 {

CFileInformation::CFileInformation(const IURI& uri)
    : m_resource(pathOf(uri))
    , m_version(m_resource.getVersion())
    , m_size(getFileSize(uri))
    , m_times(newObject<CFileTimes>(uri))
{
}

} // namespace orlo::win32
