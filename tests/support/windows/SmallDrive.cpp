/*
 * Mounts a tmpfs of the wanted size on a folder of the Wine host and maps it by a symbolic link
 * among Wine's drive links. A step that fails leaves its reason in `m_whyMissing` and `m_mapping`
 * empty. The destructor takes `m_mapping` as the sign that there is a link and a mount to undo.
 */
#include "tests/support/windows/SmallDrive.h"

#include "tests/support/windows/WineHost.h"
#include "windows/support/WideText.h"

#include <windows.h>

namespace orlo {
namespace {

/// The first letter from the end of the alphabet that no drive has.
wchar_t freeLetter()
{
    const DWORD taken = GetLogicalDrives();
    for (wchar_t letter = L'Y'; letter > L'D'; --letter) {
        const std::wstring root{letter, L':', L'\\'};
        if ((taken & (1U << (letter - L'A'))) == 0 && GetFileAttributesW(root.c_str()) == INVALID_FILE_ATTRIBUTES)
            return letter;
    }
    // No letter from Y down to E is free.
    return 0;
}

} // namespace

SmallDrive::SmallDrive(std::uint64_t bytes)
{
    mount(bytes);
}

void SmallDrive::mount(std::uint64_t bytes)
{
    // Wine maps a drive by a link in the prefix's folder of devices, beside that of C:.
    const std::optional<std::string> drives = hostPathOf(L"C:\\");
    if (!drives || !drives->ends_with("/c:/")) {
        m_whyMissing = "no Wine host maps the drives";
        return;
    }
    const std::wstring point = std::wstring(win32::WideText(m_host.path(L"mount")).get());
    m_host.makeFolder(L"mount");
    const std::string size = "size=" + std::to_string(bytes);
    if (!runOnWineHost({"mount", "-t", "tmpfs", "-o", size.c_str(), "tmpfs"}, {point})) {
        m_whyMissing = "the host would not mount a file system of its own (mount -t tmpfs needs the right to)";
        return;
    }
    m_letter = freeLetter();
    // Dropping the last three characters, "c:/", leaves the folder of the links, to which letter Y
    // adds "y:". With letter 0 the link is meaningless, but the check below then stops before
    // using it.
    const std::string link = drives->substr(0, drives->size() - 3) + static_cast<char>(m_letter + 'a' - 'A') + ':';
    if (m_letter == 0 || !runOnWineHost({"ln", "-s", hostPathOf(point)->c_str(), link.c_str()}, {})) {
        // Undone here because the destructor does nothing while `m_mapping` is empty.
        runOnWineHost({"umount", "-l"}, {point});
        m_whyMissing = "no drive letter is free";
        m_letter = 0;
        return;
    }
    m_mapping = link;
}

SmallDrive::~SmallDrive()
{
    if (!m_mapping)
        return;
    // The drive goes before the file system behind it. Both must go before `m_host`, destroyed
    // after this body, deletes the folder that was the mount point.
    runOnWineHost({"rm", "-f", m_mapping->c_str()}, {});
    runOnWineHost({"umount", "-l"}, {std::wstring(win32::WideText(m_host.path(L"mount")).get())});
}

} // namespace orlo
