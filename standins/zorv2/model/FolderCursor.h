#pragma once

#include "standins/zorv2/model/Drive.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorv2 {

/// A file or folder of a disc's data part. Times are those of zorv2.h.
struct Entry {
    std::wstring name;
    std::wstring discPath;  ///< With slashes; that of a folder ends with one.
    std::wstring sourceUri; ///< Empty unless the disc is virtual.
    bool isFolder = false;
    std::uint64_t size = 0;
    std::int64_t created = 0;
    std::int64_t modified = 0;
    std::int64_t accessed = 0;
};

/// Walks one folder of a disc's data part in the order of its names. What can fail throws Failure.
class FolderCursor {
public:
    /// `path` starts at the disc's root and cannot lead out of it.
    FolderCursor(Disc disc, std::wstring_view path);

    bool next();
    void reset() { m_steps = 0; }

    const Entry& entry() const;
    FolderCursor descend() const;

private:
    Disc m_disc;
    std::vector<Entry> m_entries;
    std::size_t m_steps = 0; ///< 0 before the first entry, one more than there are entries after the last.
};

} // namespace zorv2
