/*
 * Lists a folder of a disc's data part and steps through it. The constructor turns the path into a
 * checked relative one, reads the whole folder and sorts it; next then only moves a counter, entry
 * reads at it, and descend builds a cursor for the folder found there. The entries are a snapshot,
 * so later changes to the folder do not show. next and descend fail once the disc has left the
 * drive; entry does not look.
 */
#include "standins/zorv2/model/FolderCursor.h"

#include "standins/zorv2/model/Failure.h"

#include <algorithm>

#include <windows.h>

namespace zorv2 {
namespace {

namespace fs = std::filesystem;

constexpr int kBitsPerDword = 32;

// Widens before shifting, as a 32-bit value cannot be shifted by 32. High 1 and low 5 give
// 4294967301.
std::uint64_t join(DWORD high, DWORD low)
{
    return std::uint64_t{high} << kBitsPerDword | low;
}

std::int64_t toLibraryTime(FILETIME time)
{
    constexpr std::uint64_t kTicksFrom1601To1900 = 94'354'848'000'000'000;
    constexpr int kLibraryUnitsPerTick = 10;
    // Times before 1900 wrap around here, and the cast below turns the wrapped product into the
    // right negative number.
    const std::uint64_t ticks = join(time.dwHighDateTime, time.dwLowDateTime) - kTicksFrom1601To1900;
    return static_cast<std::int64_t>(ticks * kLibraryUnitsPerTick);
}

std::wstring toFileUri(const fs::path& path)
{
    constexpr std::wstring_view kPlain = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~/:";
    constexpr std::wstring_view kHexDigits = L"0123456789ABCDEF";
    std::wstring uri = L"file:///";
    for (const char8_t byte : path.generic_u8string()) {
        if (kPlain.find(byte) != std::wstring_view::npos)
            uri += byte;
        else
            uri += {L'%', kHexDigits[byte / kHexDigits.size()], kHexDigits[byte % kHexDigits.size()]};
    }
    return uri;
}

/// The form of Entry::discPath for a folder.
std::wstring toFolderPath(std::wstring_view path)
{
    std::wstring folder;
    // split drops empty names, so a leading slash cannot make the path absolute: "\Music/Live"
    // becomes "Music/Live/", and an empty path stays empty, which is the root. A colon is refused
    // because a drive letter could replace the data folder when the paths are joined.
    for (const std::wstring_view name : split(path, L"/\\")) {
        // Windows drops the dots and blanks at the end of a name, so ".. " climbs as ".." does.
        if (name.find_first_not_of(L". ") == std::wstring_view::npos || name.find(L':') != std::wstring_view::npos)
            throw Failure{Error::noSuchEntry, std::wstring(path)};
        folder.append(name).push_back(L'/');
    }
    return folder;
}

Entry describe(const fs::path& file, const std::wstring& folder, const Medium& medium)
{
    WIN32_FILE_ATTRIBUTE_DATA facts{};
    if (!GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &facts))
        throw Failure{Error::readFailed, file.wstring()};
    const bool isFolder = (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const std::wstring name = file.filename().wstring();
    return {.name = name,
            .discPath = folder + name + (isFolder ? L"/" : L""),
            .sourceUri = medium.isVirtual ? toFileUri(file) : L"",
            .isFolder = isFolder,
            .size = isFolder ? 0 : join(facts.nFileSizeHigh, facts.nFileSizeLow),
            .created = toLibraryTime(facts.ftCreationTime),
            .modified = toLibraryTime(facts.ftLastWriteTime),
            .accessed = toLibraryTime(facts.ftLastAccessTime)};
}

} // namespace

FolderCursor::FolderCursor(Disc disc, std::wstring_view path)
    : m_disc(std::move(disc))
{
    const Medium& medium = m_disc.medium();
    if (medium.dataFolder.empty())
        throw Failure{Error::noSuchEntry, L"the disc has no data part"};

    const std::wstring folder = toFolderPath(path);
    std::error_code error;
    // If the folder cannot be opened, the iterator is at its end at once, so the check of error
    // can follow the loop.
    for (const fs::directory_entry& file : fs::directory_iterator(medium.dataFolder / folder, error))
        m_entries.push_back(describe(file.path(), folder, medium));
    if (error)
        throw Failure{Error::noSuchEntry, std::wstring(path)};
    // The directory iterator promises no order. Code units are compared, so "Z" comes before "a".
    std::ranges::sort(m_entries, {}, &Entry::name);
}

bool FolderCursor::next()
{
    m_disc.requirePresence();
    // Stays one past the end however often it is called: with two entries the counter goes 1, 2,
    // 3, 3.
    m_steps = std::min(m_steps, m_entries.size()) + 1;
    return m_steps <= m_entries.size();
}

const Entry& FolderCursor::entry() const
{
    if (m_steps == 0 || m_steps > m_entries.size())
        throw Failure{Error::invalidState, L"the cursor stands on no entry"};
    return m_entries[m_steps - 1];
}

FolderCursor FolderCursor::descend() const
{
    if (!entry().isFolder)
        throw Failure{Error::invalidState, entry().name + L" is no folder"};
    // A folder's discPath already has the form that toFolderPath gives. The new cursor starts
    // before its first entry, and this one does not move.
    return {m_disc, entry().discPath};
}

} // namespace zorv2
