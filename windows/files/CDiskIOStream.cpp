#include "windows/files/CDiskIOStream.h"

#include "core/errors/CFileAccessDeniedError.h"
#include "core/errors/CFileError.h"
#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CStreamClosedError.h"
#include "windows/files/Links.h"
#include "windows/files/LocalPath.h"
#include "windows/support/Win32Error.h"
#include "windows/support/WindowsVersion.h"

#include <algorithm>
#include <span>
#include <utility>

namespace orlo::win32 {
namespace {

DWORD toShareMode(StreamShareMode share)
{
    switch (share) {
    case StreamShareMode::exclusive:
        return 0;
    case StreamShareMode::read:
        return FILE_SHARE_READ;
    case StreamShareMode::readWrite:
        return FILE_SHARE_READ | FILE_SHARE_WRITE | (isWindowsVersionAtLeast(5, 0) ? FILE_SHARE_DELETE : 0);
    }
    throw CInvalidArgError();
}

DWORD toDisposition(StreamCreation creation)
{
    switch (creation) {
    case StreamCreation::openExisting:
        return OPEN_EXISTING;
    case StreamCreation::createAlways:
        return CREATE_ALWAYS;
    case StreamCreation::openAlways:
        return OPEN_ALWAYS;
    }
    throw CInvalidArgError();
}

DWORD toAccess(StreamAccess access)
{
    return (access != StreamAccess::write ? GENERIC_READ : 0) | (access != StreamAccess::read ? GENERIC_WRITE : 0);
}

FileHandle openFile(const IURI& uri, StreamShareMode share, StreamCreation creation, StreamAccess access,
                    bool deleteOnClose)
{
    if (!isDiskURI(uri) || !uri.hasPath())
        throw CFileNotFoundError(uri);

    const DWORD shareMode = toShareMode(share);
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | (deleteOnClose ? FILE_FLAG_DELETE_ON_CLOSE : 0);
    // A stream of a device would take or give bytes that no file holds.
    const std::wstring path = entryPathOf(uri);
    if (path.empty() || isDeviceName(nameOf(path)))
        throw CFileError(systemErrorText(ERROR_INVALID_NAME), &uri);
    // Where nothing shows, the file is made new: one made otherwise would be written through a link that is hidden.
    const DWORD asked = toDisposition(creation);
    const DWORD disposition = asked != OPEN_EXISTING && showsNoEntry(path) ? CREATE_NEW : asked;
    if (FileHandle file{CreateFileW(path.c_str(), toAccess(access), shareMode, nullptr, disposition, flags, nullptr)})
        return file;

    const DWORD error = GetLastError();
    if (error == ERROR_ACCESS_DENIED)
        throw CFileAccessDeniedError(uri);
    throwWin32Error(error, &uri);
}

DWORD toByteCount(int count, const char* method, const IBase* stream)
{
    if (count < 0)
        throw CInvalidArgError("count", method, stream);
    return static_cast<DWORD>(count);
}

/// The calls that return the low half of a 64-bit number fail with a value that is also a valid low half.
void checkLowHalf(DWORD lowHalf)
{
    if (lowHalf == MAXDWORD && GetLastError() != NO_ERROR)
        throwWin32Error(GetLastError());
}

} // namespace

CDiskIOStream::CDiskIOStream(const IURI& uri, StreamShareMode share, StreamCreation creation, StreamAccess access,
                             bool deleteOnClose)
    : m_uri(uri.clone())
    , m_file(openFile(uri, share, creation, access, deleteOnClose))
{
}

CDiskIOStream::CDiskIOStream(const IURI& uri, FileHandle file)
    : m_uri(uri.clone())
    , m_file(std::move(file))
{
}

std::uint64_t CDiskIOStream::getPosition() const
{
    return movePointer(0, FILE_CURRENT);
}

std::uint64_t CDiskIOStream::getSize() const
{
    const CMutexLock lock(m_mutex);
    ULARGE_INTEGER size{};
    SetLastError(NO_ERROR);
    size.LowPart = GetFileSize(openHandle(), &size.HighPart);
    checkLowHalf(size.LowPart);
    return size.QuadPart;
}

void CDiskIOStream::close()
{
    const CMutexLock lock(m_mutex);
    m_file.reset();
    m_closed = true;
}

int CDiskIOStream::read(void* buffer, int count)
{
    const CMutexLock lock(m_mutex);
    HANDLE file = openHandle();
    DWORD done = 0;
    if (!ReadFile(file, buffer, toByteCount(count, "CDiskIOStream::read", this), &done, nullptr))
        throwWin32Error(GetLastError());
    return static_cast<int>(done);
}

int CDiskIOStream::skipFully(int count)
{
    seekRelative(count);
    return count;
}

int CDiskIOStream::skip(int count)
{
    const CMutexLock lock(m_mutex);
    const auto left = std::max<std::int64_t>(static_cast<std::int64_t>(getSize() - getPosition()), 0);
    return skipFully(static_cast<int>(std::min<std::int64_t>(count, left)));
}

bool CDiskIOStream::isEndOfStream() const
{
    return getPosition() >= getSize();
}

int CDiskIOStream::write(const void* data, int count)
{
    const CMutexLock lock(m_mutex);
    HANDLE file = openHandle();
    std::span rest(static_cast<const std::byte*>(data), toByteCount(count, "CDiskIOStream::write", this));
    while (!rest.empty()) {
        DWORD done = 0;
        if (!WriteFile(file, rest.data(), rest.size(), &done, nullptr))
            throwWin32Error(GetLastError());
        if (done == 0)
            throwWin32Error(ERROR_WRITE_FAULT);
        rest = rest.subspan(done);
    }
    return count;
}

void CDiskIOStream::flush()
{
    const CMutexLock lock(m_mutex);
    if (!FlushFileBuffers(openHandle()))
        throwWin32Error(GetLastError());
}

P<IStreamMarker> CDiskIOStream::createMarker() const
{
    return newObject<CMarker>(getPosition());
}

void CDiskIOStream::reset(const IStreamMarker& marker)
{
    seek(CMarker::positionOf(marker));
}

void CDiskIOStream::seek(std::int64_t position)
{
    movePointer(position, FILE_BEGIN);
}

void CDiskIOStream::seekFromEnd(std::int64_t offset)
{
    movePointer(offset, FILE_END);
}

void CDiskIOStream::seekRelative(std::int64_t offset)
{
    movePointer(offset, FILE_CURRENT);
}

HANDLE CDiskIOStream::openHandle() const
{
    if (!m_file)
        throw CStreamClosedError();
    return m_file.get();
}

std::uint64_t CDiskIOStream::movePointer(std::int64_t distance, DWORD origin) const
{
    const CMutexLock lock(m_mutex);
    LARGE_INTEGER position{.QuadPart = distance};
    SetLastError(NO_ERROR);
    position.LowPart = SetFilePointer(openHandle(), static_cast<LONG>(position.LowPart), &position.HighPart, origin);
    checkLowHalf(position.LowPart);
    return static_cast<std::uint64_t>(position.QuadPart);
}

} // namespace orlo::win32
