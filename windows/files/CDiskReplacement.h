#pragma once

#include "core/object/CObject.h"
#include "data/streams/IReplacementStream.h"
#include "windows/files/CDiskIOStream.h"

#include <string>

namespace orlo::win32 {

/// A new file beside a local target, named "~" and eight random digits ".tmp", which MoveFileExW puts in the target's
/// place at `commit`, hidden or of the system where the old file was. Closed or released without it, the stream
/// deletes its file, and until then the file is marked to go with its handle, so that it does not outlive a process
/// that ends first. One thread at a time.
class CDiskReplacement final : public CObject, public virtual IReplacementStream {
public:
    /// Throws as renamedEntryPathOf does for a target that names a device or no entry, and as CDiskIOStream does when
    /// the file beside the target cannot be made.
    CDiskReplacement(const IURI& target, bool overwrite);
    ~CDiskReplacement() override;

    std::uint64_t getPosition() const override { return m_stream->getPosition(); }
    std::uint64_t getSize() const override { return m_stream->getSize(); }
    bool isClosed() const override { return m_stream->isClosed(); }
    void close() override;
    P<IURI> getURI() const override { return m_target; }

    int write(const void* data, int count) override { return m_stream->write(data, count); }
    void flush() override { m_stream->flush(); }
    void commit() override;

private:
    void discard();

    const P<IURI> m_target;
    const std::wstring m_targetPath;
    const bool m_overwrite;
    std::wstring m_asidePath;
    P<CDiskIOStream> m_stream;
    bool m_isSettled = false; ///< Committed or discarded.
};

} // namespace orlo::win32
