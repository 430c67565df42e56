#include "windows/files/TreeSurvey.h"

#include "windows/files/FolderSearch.h"
#include "windows/files/Links.h"
#include "windows/files/LocalPath.h"

namespace orlo::win32 {
namespace {

/// The shell spells the entries of a folder in buffers of MAX_PATH, with room for a separator and a pattern behind.
constexpr std::size_t kLongestShellPath = MAX_PATH - 3;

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
    // The name as the folder spells it, which a path may spell in another letter case.
    const std::optional<FindData> found = findEntry(path);
    const std::wstring name = found ? std::wstring(found->cFileName) : nameOf(path);
    survey(path, name, true, parent.empty() || !actsThroughLinks() ? std::wstring() : finalPathAt(parent));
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
        // Sharing nothing, the open fails where any other handle has the entry open, even one that lets it be deleted,
        // which would keep its folder from going until that handle closes.
        const FileHandle entry = openEntryItself(path, DELETE, 0);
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
    // A folder that cannot be listed would not go. One that is not there, or no folder, holds nothing to go, and its
    // delete says why.
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    const bool isFolder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (search.hasFailed() && isFolder)
        return stop(folder, search.failure());
    return true;
}

bool TreeSurvey::stop(const std::wstring& entry, DWORD reason)
{
    m_obstacle = TreeObstacle{entry, reason};
    return false;
}

} // namespace orlo::win32
