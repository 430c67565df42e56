/*
 * Writes to a draft beside the target and renames it over the target at the end. The draft is
 * marked for deletion while it is open, so an exception that closes the handle also removes it.
 * `commit` takes the mark off, closes the handle and moves the file, after which nothing more can
 * be written.
 */
#include "standins/host/DraftFile.h"

#include "core/errors/CError.h"
#include "core/text/FormatText.h"
#include "windows/support/WideText.h"
#include "windows/support/Win32Error.h"

namespace host {

using namespace orlo;
using namespace orlo::win32;

DraftFile::DraftFile(const String& path)
    : m_path(path)
    , m_draftPath(formatText("%s.%d-%d.tmp", path, GetCurrentProcessId(), GetTickCount()))
{
    const WideText draftPath(m_draftPath);
    // The delete mark needs DELETE access. CREATE_NEW fails rather than overwrite a file that
    // already has the draft's name.
    m_file.reset(
        CreateFileW(draftPath.get(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!m_file)
        fail(GetLastError());
    setDeleteOnClose(true);
}

void DraftFile::writeAt(std::uint32_t offset, const void* data, std::uint32_t size)
{
    // The offset travels with the write, so blocks may be written in any order.
    OVERLAPPED position{};
    position.Offset = offset;
    DWORD written = 0;
    if (!WriteFile(m_file.get(), data, size, &written, &position))
        fail(GetLastError());
    if (written != size)
        fail(ERROR_DISK_FULL);
}

void DraftFile::commit()
{
    const WideText path(m_path);
    const WideText draftPath(m_draftPath);
    if (!FlushFileBuffers(m_file.get()))
        fail(GetLastError());
    // The mark must go before the handle does, or closing would delete the finished draft. The
    // handle must go before the move, because it shares the file with nobody.
    setDeleteOnClose(false);
    m_file.reset();
    if (!MoveFileExW(draftPath.get(), path.get(), MOVEFILE_REPLACE_EXISTING)) {
        // Kept first, because deleting the draft can change the thread's last error.
        const DWORD code = GetLastError();
        DeleteFileW(draftPath.get());
        fail(code);
    }
}

void DraftFile::setDeleteOnClose(bool isDeleted)
{
    FILE_DISPOSITION_INFO disposition{isDeleted};
    if (!SetFileInformationByHandle(m_file.get(), FileDispositionInfo, &disposition, sizeof disposition))
        fail(GetLastError());
}

void DraftFile::fail(DWORD code) const
{
    throw CError(formatText("cannot write %s: %s", m_path, systemErrorText(code)));
}

} // namespace host
