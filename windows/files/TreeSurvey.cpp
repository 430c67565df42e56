#include "windows/files/TreeSurvey.h"

#include "windows/files/FolderSearch.h"
#include "windows/files/Links.h"
#include "windows/files/LocalPath.h"
#include "windows/support/Handles.h"

namespace orlo::win32 {
namespace {

/// The shell spells the entries of a folder in buffers of MAX_PATH, with room for a separator and a pattern behind.
constexpr std::size_t kLongestShellPath = MAX_PATH - 3;

/// No share: the open fails where any other handle has the entry open, even one that lets it be deleted, which would
/// keep its folder from going until that handle closes.
FileHandle openAlone(const std::wstring& path)
{
    return FileHandle(CreateFileW(path.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

/// Why the shell could not take the entry as itself, or NO_ERROR.
DWORD shellObjectionTo(const std::wstring& path)
{
    const std::wstring spelling = withoutLongPathPrefix(path);
    if (spelling.size() > kLongestShellPath)
        return ERROR_FILENAME_EXCED_RANGE;
    return keepsItsSpelling(spelling) ? NO_ERROR : ERROR_INVALID_NAME;
}

} // namespace

TreeSurvey::TreeSurvey(const std::wstring& folder, TreeRemover remover)
    : m_remover(remover)
{
    const std::wstring path = withoutSeparator(folder);
    const std::wstring parent = parentOf(path);
    survey(path, nameOf(path), true, parent.empty() || !actsThroughLinks() ? std::wstring() : finalPathAt(parent));
}

bool TreeSurvey::survey(const std::wstring& path, const std::wstring& name, bool isFolder,
                        const std::wstring& parentPlace)
{
    if (m_remover == TreeRemover::shell) {
        if (const DWORD objection = shellObjectionTo(path))
            return stop(path, objection);
    }
    std::wstring place;
    {
        const FileHandle entry = openAlone(path);
        if (!entry && GetLastError() == ERROR_SHARING_VIOLATION)
            return stop(path, ERROR_SHARING_VIOLATION);
        if (entry && actsThroughLinks())
            place = finalPathOf(entry.get());
    }
    if (leadsElsewhere(parentPlace, name, place))
        return stop(path, ERROR_NOT_SUPPORTED);
    if (isFolder && !surveyFolder(path, place))
        return false;
    m_entries.push_back({path, isFolder});
    return true;
}

bool TreeSurvey::surveyFolder(const std::wstring& folder, const std::wstring& place)
{
    const std::wstring prefix = withSeparator(folder);
    FolderSearch search(folder, L"*");
    for (; search.hasEntry(); search.advance()) {
        const FindData& found = search.entry();
        const std::wstring path = prefix + found.cFileName;
        if (!isLink(found)) {
            if (!survey(path, found.cFileName, isDirectory(found), place))
                return false;
        } else if (actsThroughLinks()) {
            return stop(path, ERROR_NOT_SUPPORTED);
        } else {
            m_entries.push_back({path, isDirectory(found)});
        }
    }
    // A folder that cannot be listed would not go; one that is not there has nothing to go.
    if (search.hasFailed() && GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES)
        return stop(folder, ERROR_ACCESS_DENIED);
    return true;
}

bool TreeSurvey::stop(const std::wstring& entry, DWORD reason)
{
    m_obstacle = TreeObstacle{entry, reason};
    return false;
}

} // namespace orlo::win32
