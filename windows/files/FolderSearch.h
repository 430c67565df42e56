#pragma once

#include "windows/support/Handles.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orlo::win32 {

/// What Windows lists about one entry of a folder.
using FindData = WIN32_FIND_DATAW;

inline bool isDirectory(const FindData& entry)
{
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

inline std::uint64_t sizeOf(const FindData& entry)
{
    return std::uint64_t{entry.nFileSizeHigh} << 32U | entry.nFileSizeLow;
}

/// The entry of exactly this path: wildcards match nothing. Without one, GetLastError tells why.
std::optional<FindData> findEntry(const std::wstring& path);

/// Lists the entries of a folder that match a pattern, without "." and "..". One that cannot be read lists nothing.
class FolderSearch {
public:
    FolderSearch(const std::wstring& folder, const std::wstring& pattern);

    bool hasEntry() const { return static_cast<bool>(m_search); }
    void advance();

    /// Whether the search ended for another reason than that no entry was left.
    bool hasFailed() const { return m_failure != NO_ERROR; }

    /// Why the search ended, where it failed; NO_ERROR otherwise.
    DWORD failure() const { return m_failure; }

    const FindData& entry() const { return m_entry; }

private:
    bool isDotEntry() const;
    void end(DWORD reason);

    FindData m_entry{};
    FindHandle m_search;
    DWORD m_failure = NO_ERROR;
};

} // namespace orlo::win32
