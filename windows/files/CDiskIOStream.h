#pragma once

#include "core/io/ISeekableIOStream.h"
#include "core/io/IURI.h"
#include "core/object/CObject.h"
#include "core/runtime/Mutex.h"
#include "data/streams/StreamModes.h"
#include "data/streams/TStreamMarker.h"
#include "windows/support/Handles.h"

#include <atomic>

namespace orlo::win32 {

/// An unbuffered stream on a local file. Threads may share it.
///
/// Once it is closed, every operation but isClosed, close and getURI throws CStreamClosedError. A failure of Windows is
/// thrown as by throwWin32Error, a negative count to read or write as CInvalidArgError.
class CDiskIOStream final : public CObject, public virtual ISeekableIOStream {
public:
    using IMarker = TPositionMarker<CDiskIOStream>;
    using CMarker = TStreamMarker<CDiskIOStream>;

    /// Throws CFileNotFoundError, also for a URI that names no local path, or CFileAccessDeniedError.
    CDiskIOStream(const IURI& uri, StreamShareMode share, StreamCreation creation, StreamAccess access,
                  bool deleteOnClose);

    /// Takes over a file that the caller opened. Its handle must be valid.
    CDiskIOStream(const IURI& uri, FileHandle file);

    /// The handle, for the calls that no stream operation makes. Null once the stream is closed.
    HANDLE getHandle() const { return m_closed ? nullptr : m_file.get(); }

    std::uint64_t getPosition() const override;
    std::uint64_t getSize() const override;
    bool isClosed() const override { return m_closed; }
    void close() override;
    P<IURI> getURI() const override { return m_uri; }

    int read(void* buffer, int count) override;

    /// Only moves the position, which may end up beyond the size.
    int skipFully(int count) override;

    int skip(int count) override;
    bool isEndOfStream() const override;
    int write(const void* data, int count) override;
    void flush() override;

    P<IStreamMarker> createMarker() const override;
    void reset(const IStreamMarker& marker) override;
    void seek(std::int64_t position) override;
    void seekFromEnd(std::int64_t offset) override;
    void seekRelative(std::int64_t offset) override;

private:
    HANDLE openHandle() const;
    std::uint64_t movePointer(std::int64_t distance, DWORD origin) const;

    const P<IURI> m_uri;
    FileHandle m_file;
    std::atomic<bool> m_closed = false;
    Mutex m_mutex;
};

} // namespace orlo::win32
