/*
 * Turns the text of ZORV_DRIVES into drives. Entries are parted by bars; each is a path of two
 * characters, followed by the items of its disc, which Drive::load reads. refresh does nothing
 * while the text is the same, and the lookups work on the list it last built. One mutex guards the
 * list, and the private find expects it to be held.
 */
#include "standins/zorv2/model/DriveList.h"

#include "standins/zorv2/model/Failure.h"

#include <algorithm>
#include <utility>

#include <windows.h>

namespace zorv2 {
namespace {

/// Asks Windows, since the C runtime's copy of the environment misses what SetEnvironmentVariableW sets.
std::wstring readDescription()
{
    constexpr DWORD kLongestVariable = 32767;
    std::wstring text(kLongestVariable, L'\0');
    const DWORD length = GetEnvironmentVariableW(L"ZORV_DRIVES", text.data(), kLongestVariable);
    // When the buffer is too small, Windows returns the size it needs. A missing variable gives 0,
    // hence an empty text and no drives.
    if (length >= kLongestVariable)
        throw Failure{Error::badDriveList, L"it is too long"};
    return text.substr(0, length);
}

} // namespace

void DriveList::refresh()
{
    const std::scoped_lock lock(m_mutex);
    const std::wstring description = readDescription();
    // An empty optional equals no text, so the first refresh and the one after invalidate always
    // load.
    if (description == m_description)
        return;

    std::vector<std::shared_ptr<Drive>> listed;
    for (const std::wstring_view entry : split(description, L"|")) {
        // "X:*blank" gives the path "X:", and load gets "*blank", whose leading star split skips.
        // "X:" alone leaves no items, hence a drive without a disc.
        const std::wstring path(entry.substr(0, entry.find(L'*')));
        if (path.size() != 2 || path.back() != L':')
            throw Failure{Error::badDriveList, L"'" + path + L"' is no letter with a colon"};
        // Looks in the old list, so open handles follow a drive that stays.
        const std::shared_ptr<Drive> known = find(path);
        listed.push_back(known ? known : std::make_shared<Drive>(path));
        listed.back()->load(entry.substr(path.size()));
    }
    // Set last, so that a throw above leaves the old list and text.
    m_drives = std::move(listed);
    m_description = description;
}

void DriveList::invalidate()
{
    const std::scoped_lock lock(m_mutex);
    m_description.reset();
}

int DriveList::count() const
{
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(m_drives.size());
}

std::shared_ptr<Drive> DriveList::at(int index) const
{
    const std::scoped_lock lock(m_mutex);
    // The comparison goes by true value, so a negative index is not too large and needs its own
    // test.
    if (index < 0 || std::cmp_greater_equal(index, m_drives.size()))
        throw Failure{Error::invalidArgument, L"there is no drive " + std::to_wstring(index)};
    return m_drives[static_cast<std::size_t>(index)];
}

std::shared_ptr<Drive> DriveList::named(std::wstring_view path) const
{
    const std::scoped_lock lock(m_mutex);
    if (std::shared_ptr<Drive> drive = find(path))
        return drive;
    throw Failure{Error::invalidArgument, L"there is no drive " + std::wstring(path)};
}

// Case counts: "x:" does not find "X:".
std::shared_ptr<Drive> DriveList::find(std::wstring_view path) const
{
    const auto found = std::ranges::find(m_drives, path, &Drive::path);
    return found == m_drives.end() ? nullptr : *found;
}

DriveList& drives()
{
    static DriveList list;
    return list;
}

} // namespace zorv2
