#include "windows/files/CFileInformation.h"

#include "windows/files/FileQueries.h"
#include "windows/files/LocalPath.h"
#include "windows/time/CFileTimes.h"

namespace orlo::win32 {
namespace {

/// The loader, which reads the resource, would read a file of another name for some.
std::wstring resourcePathOf(const IURI& uri)
{
    const std::wstring path = pathOf(uri);
    return keepsItsSpelling(path) ? path : std::wstring();
}

} // namespace

CFileInformation::CFileInformation(const IURI& uri)
    : m_resource(resourcePathOf(uri))
    , m_version(m_resource.getVersion())
    , m_size(getFileSize(uri))
    , m_times(newObject<CFileTimes>(uri))
{
}

} // namespace orlo::win32
