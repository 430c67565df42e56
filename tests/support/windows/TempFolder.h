#pragma once

#include "core/io/IURI.h"
#include "core/text/String.h"

#include <string>
#include <string_view>
#include <vector>

namespace orlo {

/// A folder of its own for a test, deleted with all it holds. Entries are named relative to it, with "/" between the
/// levels and behind a folder. It works on Windows' functions alone, so it can judge the library's file operations.
class TempFolder {
public:
    TempFolder();
    /// In another folder than the system's temporary one: its path, with a separator at the end.
    explicit TempFolder(const std::wstring& parent);
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    String path(std::wstring_view name = {}) const;
    P<IURI> uri(std::wstring_view name = {}) const;

    /// These make the missing folders on the way, and return the entry's URI.
    P<IURI> write(std::wstring_view name, std::string_view content = {}) const;
    P<IURI> makeFolder(std::wstring_view name) const;

    /// Makes `name` a link to the folder `target`. Throws when the system lets this user make none.
    P<IURI> linkFolder(std::wstring_view name, std::wstring_view target) const;

    /// The same for a link to the file `target`.
    P<IURI> linkFile(std::wstring_view name, std::wstring_view target) const;

    std::string read(std::wstring_view name) const;
    bool exists(std::wstring_view name) const;

    /// Everything in the folder in sorted order, as "a/ a/file=content link@". Links are not followed.
    std::string contents() const;

    /// Everything in the folder in sorted order, a line each: the name, the attributes, and for a file its size and a
    /// hash of its bytes.
    std::string listing() const;

private:
    std::wstring longPath(std::wstring_view name) const;

    std::wstring m_root;
    /// Wine shows a link to a file as the file.
    mutable std::vector<std::wstring> m_fileLinks;
};

} // namespace orlo
