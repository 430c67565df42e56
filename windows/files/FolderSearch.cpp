#include "windows/files/FolderSearch.h"

#include "windows/files/LocalPath.h"

namespace orlo::win32 {

std::optional<FindData> findEntry(const std::wstring& path)
{
    if (hasWildcard(path)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return std::nullopt;
    }
    // The search reads the name as a pattern still, in which "n." also matches "n". A folder of another system may
    // hold names that differ in case alone, of which the one spelt alike is the one that Windows opens.
    const String name = fromWideText(nameOf(path));
    std::optional<FindData> match;
    FindData entry{};
    const FindHandle search(FindFirstFileW(path.c_str(), &entry));
    for (bool found = static_cast<bool>(search); found; found = FindNextFileW(search.get(), &entry)) {
        if (name == String(entry.cFileName))
            return entry;
        const bool isAlike =
            name->equalsAtNoCase(*String(entry.cFileName)) || name->equalsAtNoCase(*String(entry.cAlternateFileName));
        if (isAlike && !match)
            match = entry;
    }
    if (search && !match)
        SetLastError(ERROR_FILE_NOT_FOUND);
    return match;
}

FolderSearch::FolderSearch(const std::wstring& folder, const std::wstring& pattern)
{
    // Without a folder, the pattern alone would search the current one.
    if (folder.empty()) {
        end(ERROR_PATH_NOT_FOUND);
        return;
    }
    const std::wstring wanted = withSeparator(folder) + pattern;
    m_search.reset(FindFirstFileW(wanted.c_str(), &m_entry));
    if (!m_search)
        end(GetLastError());
    else if (isDotEntry())
        advance();
}

void FolderSearch::advance()
{
    while (m_search) {
        if (!FindNextFileW(m_search.get(), &m_entry))
            end(GetLastError());
        else if (!isDotEntry())
            return;
    }
}

void FolderSearch::end(DWORD reason)
{
    m_failure = reason == ERROR_NO_MORE_FILES || reason == ERROR_FILE_NOT_FOUND ? NO_ERROR : reason;
    m_search.reset();
}

bool FolderSearch::isDotEntry() const
{
    const std::wstring_view name = m_entry.cFileName;
    return isDirectory(m_entry) && (name == L"." || name == L"..");
}

} // namespace orlo::win32
