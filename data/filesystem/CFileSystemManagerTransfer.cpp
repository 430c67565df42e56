// The manager's copies and moves. One that fails or is cancelled never costs the source.

#include "core/errors/CFileAccessDeniedError.h"
#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/io/IURI.h"
#include "core/io/StreamCopy.h"
#include "core/object/Cast.h"
#include "data/filesystem/CFileSystemManager.h"
#include "data/filesystem/EntryURIs.h"
#include "data/filesystem/ICopyProgressListener.h"
#include "data/filesystem/IFileObjectCursor.h"
#include "data/filesystem/IListingStatus.h"
#include "data/filesystem/Messages.h"
#include "data/streams/IStreamManager.h"

#include <exception>

namespace orlo {
namespace {

constexpr int kBlockSize = 65536;

constexpr Message kFileExists{"orlo.CFileSystemManager.CopyFile.Error.FileExists",
                              "Error copying file '%SRC%' to '%DEST%'. The file already exists."};
constexpr Message kFolderExists{"orlo.CFileSystemManager.MoveFolderFailed.FolderExists",
                                "Error moving folder '%SRC%' to '%DEST%'. The folder already exists."};
constexpr Message kFolderNotCreated{"orlo.CFileSystemManager.MoveFolderFailed.CreateFolder",
                                    "Error moving folder '%SRC%' to '%DEST%'. Could not create the folder."};
constexpr Message kMoveFolderFailed{"orlo.CFileSystemManager.MoveFolderFailed",
                                    "Error moving folder '%SRC%' to '%DEST%'."};

[[noreturn]] void fail(const Message& message, const IURI& source, const IURI& target)
{
    throw CFileError(describe(message, {{"%SRC%", source.toString()}, {"%DEST%", target.toString()}}));
}

/// Remembers that a listener has cancelled, of which a copy says nothing. An exception of the listener cancels too: let
/// through, it would pass for a failure of the file system, and the copy would begin again through streams.
class CCancelWatch final : public CObject, public virtual ICopyProgressListener {
public:
    explicit CCancelWatch(ICopyProgressListener& listener)
        : m_listener(&listener)
    {
    }

    bool hasCancelled() const { return m_cancelled; }

    void rethrowListenerError() const
    {
        if (m_error)
            std::rethrow_exception(m_error);
    }

    bool onCopyProgress(std::uint64_t bytesDone, std::uint64_t bytesTotal) override
    {
        return ask([&] { return m_listener->onCopyProgress(bytesDone, bytesTotal); });
    }

    bool onItemProgress(const String& name, std::uint64_t bytesDone, std::uint64_t bytesTotal) override
    {
        return ask([&] { return m_listener->onItemProgress(name, bytesDone, bytesTotal); });
    }

private:
    template <class Question>
    bool ask(Question goesOn)
    {
        try {
            m_cancelled = m_cancelled || !goesOn();
        } catch (...) {
            m_error = std::current_exception();
            m_cancelled = true;
        }
        return !m_cancelled;
    }

    const P<ICopyProgressListener> m_listener;
    bool m_cancelled = false;
    std::exception_ptr m_error;
};

/// Finds a file that no file system shows: one named by a bare path, or one in a folder that may not be listed. Throws
/// for one that may be there but may not be read.
bool streamExists(const IURI& uri)
{
    try {
        return getStreamManager()->tryOpenInStream(uri, StreamShareMode::readWrite) != nullptr;
    } catch (const CFileAccessDeniedError&) {
        throw;
    } catch (const CException&) {
        return false;
    }
}

bool hasFailed(const IFileObjectCursor& listing)
{
    const auto* status = cast<IListingStatus>(&listing);
    return status && status->hasFailed();
}

/// False when the listener cancelled.
bool copyStreams(IInStream& in, IOutStream& out, ICopyProgressListener* listener)
{
    std::vector<std::byte> block(kBlockSize);
    const std::uint64_t total = in.getSize();
    while (!in.isEndOfStream()) {
        const int count = readBlock(in, block.data(), kBlockSize);
        if (listener && !listener->onCopyProgress(in.getPosition(), total))
            return false;
        if (count > 0)
            out.write(block.data(), count);
    }
    return true;
}

} // namespace

void CFileSystemManager::copyFile(const IURI& source, const IURI& target, bool overwrite,
                                  ICopyProgressListener* listener)
{
    requireFileURIs(source, target);
    const CMutexLock lock(m_mutex);
    if (isWithin(source, target) && isWithin(target, source))
        fail(kFileExists, source, target);
    if (!tryCopyInFileSystem(source, target, overwrite, listener))
        copyThroughStreams(source, target, overwrite, listener);
}

bool CFileSystemManager::tryCopyInFileSystem(const IURI& source, const IURI& target, bool overwrite,
                                             ICopyProgressListener* listener)
{
    const P<IFileSystem> fileSystem = findFileSystem(target, Prefer::last);
    if (!fileSystem)
        return false;
    try {
        fileSystem->copyFile(source, target, overwrite, listener);
        return true;
    } catch (...) {
        return false;
    }
}

void CFileSystemManager::copyThroughStreams(const IURI& source, const IURI& target, bool overwrite,
                                            ICopyProgressListener* listener)
{
    if (!overwrite && (fileExists(target) || streamExists(target)))
        fail(kFileExists, source, target);

    // Opening the target empties it, so that waits until the source is known to be readable.
    const P<IInStream> in = openInStream(source, StreamShareMode::read);
    const P<IOutStream> out = openOutStream(target, StreamShareMode::exclusive, StreamCreation::createAlways, false);
    const bool isComplete = copyStreams(*in, *out, listener);
    in->close();
    out->close();
    if (!isComplete)
        deleteFile(target, false);
}

bool CFileSystemManager::moveFile(const IURI& source, const IURI& target, bool overwrite,
                                  ICopyProgressListener* listener)
{
    const P<CCancelWatch> watch = listener ? newObject<CCancelWatch>(*listener) : nullptr;
    copyFile(source, target, overwrite, watch.get());
    if (watch && watch->hasCancelled()) {
        watch->rethrowListenerError();
        return false;
    }
    return fileExists(target) && deleteFile(source, true);
}

bool CFileSystemManager::moveFile(const IURI& source, const IURI& target, bool overwrite)
{
    return moveFile(source, target, overwrite, nullptr);
}

bool CFileSystemManager::moveFolder(const IURI& source, const IURI& target, bool overwrite)
{
    if (!source.isFolderPath() || !target.isFolderPath())
        throw CInvalidArgError();
    if (!folderExists(source))
        throw CFileNotFoundError(source);
    copyFolderTree(source, target, overwrite);
    return folderExists(target) && deleteTree(source, true);
}

void CFileSystemManager::copyFolderTree(const IURI& source, const IURI& target, bool overwrite)
{
    if (isWithin(source, target) || isWithin(target, source))
        fail(kMoveFolderFailed, source, target);

    const P<IFileObjectCursor> entry = createFolderCursor(source, null);
    if (!entry || hasFailed(*entry))
        fail(kMoveFolderFailed, source, target);
    createEmptyFolder(source, target, overwrite);
    while (entry->next()) {
        if (!copyEntry(*entry, target))
            fail(kMoveFolderFailed, source, target);
    }
    if (hasFailed(*entry))
        fail(kMoveFolderFailed, source, target);
}

void CFileSystemManager::createEmptyFolder(const IURI& source, const IURI& target, bool overwrite)
{
    if (overwrite && folderExists(target))
        deleteTree(target, false);
    if (folderExists(target))
        fail(kFolderExists, source, target);
    createFolder(target, false);
    if (!folderExists(target))
        fail(kFolderNotCreated, source, target);
}

/// Overwrites nothing: the target folder is new, so a name that is taken there belongs to another entry of the source.
bool CFileSystemManager::copyEntry(const IFileObject& entry, const IURI& targetFolder)
{
    const P<IURI> source = entry.getURI();
    const String name = source->getName();
    if (!isPlainName(name))
        return false;
    if (entry.isContainer()) {
        copyFolderTree(*source, *childURI(targetFolder, name + L"/"), false);
        return true;
    }
    try {
        // A name can mean something else to the target's file system, which then takes the data but keeps no such file.
        const P<IURI> target = childURI(targetFolder, name);
        copyFile(*source, *target, false, nullptr);
        return fileExists(*target);
    } catch (...) {
        return false;
    }
}

} // namespace orlo
