// The manager's copies and moves. One that fails or is cancelled never costs the source.

#include "core/errors/CFileAccessDeniedError.h"
#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/io/IURI.h"
#include "core/io/StreamCopy.h"
#include "core/object/Cast.h"
#include "data/filesystem/AsideNames.h"
#include "data/filesystem/CFileSystemManager.h"
#include "data/filesystem/EntryURIs.h"
#include "data/filesystem/ICopyProgressListener.h"
#include "data/filesystem/IEntryRenamer.h"
#include "data/filesystem/IFileObject.h"
#include "data/filesystem/IFileObjectCursor.h"
#include "data/filesystem/IListingStatus.h"
#include "data/filesystem/Messages.h"
#include "data/streams/IReplacementStream.h"
#include "data/streams/IStreamManager.h"
#include "data/uri/CURI.h"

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
constexpr Message kCopyFailed{"orlo.CFileSystemManager.CopyFile.Error", "Error copying file '%SRC%' to '%DEST%'."};
constexpr Message kSourceLeft{
    "orlo.CFileSystemManager.MoveFailed.SourceLeft",
    "Error moving '%SRC%' to '%DEST%'. All it held is whole in '%DEST%', but '%SRC%' could be "
    "removed only in part: what is left of it stays there."};
constexpr Message kSourceAndTargetLeft{
    "orlo.CFileSystemManager.MoveFailed.SourceAndTargetLeft",
    "Error moving '%SRC%' to '%DEST%'. All it held is whole in '%DEST%', but '%SRC%' could be removed only in part: "
    "what "
    "is left of it stays there, and what '%DEST%' held before is kept as '%ASIDE%'."};
constexpr Message kNoFreeName{"orlo.CFileSystemManager.NoFreeName", "No free name was found beside '%FILE%'."};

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

P<IURI> placeBeside(const IURI& entry, const String& name)
{
    const P<IURI> beside = newObject<CURI>(null, entry.isFolderPath() ? "../" + name : name);
    beside->resolve(entry);
    return beside;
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
    // A file system that answers success and keeps no file, as one whose folder cannot be read, copied nothing.
    if (copyOrCancel(source, target, overwrite, listener) == CopyEnd::missing)
        fail(kCopyFailed, source, target);
}

CFileSystemManager::CopyEnd CFileSystemManager::copyOrCancel(const IURI& source, const IURI& target, bool overwrite,
                                                             ICopyProgressListener* listener)
{
    requireFileURIs(source, target);
    const CMutexLock lock(m_mutex);
    if (isWithin(source, target) && isWithin(target, source))
        fail(kFileExists, source, target);
    if (const P<IEntryRenamer> renamer = renamerOf(target))
        return copyBeside(source, target, overwrite, *renamer, listener);
    copyTo(source, target, overwrite, listener);
    return CopyEnd::done;
}

void CFileSystemManager::copyTo(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener)
{
    if (!tryCopyInFileSystem(source, target, overwrite, listener))
        copyThroughStreams(source, target, overwrite, listener);
}

/// Copies beside the target and renames the copy into its place, so that a copy that fails halfway, as a file system's
/// own may, leaves neither a part of it nor a changed target.
CFileSystemManager::CopyEnd CFileSystemManager::copyBeside(const IURI& source, const IURI& target, bool overwrite,
                                                           IEntryRenamer& renamer, ICopyProgressListener* listener)
{
    if (!overwrite && (fileExists(target) || streamExists(target)))
        fail(kFileExists, source, target);
    const P<CCancelWatch> watch = listener ? newObject<CCancelWatch>(*listener) : nullptr;
    const P<IURI> copy = besideURI(target);
    try {
        // What a file system's copy that broke off left beside the target is ours, and the streams may overwrite it.
        if (!tryCopyInFileSystem(source, *copy, false, watch.get()))
            copyThroughStreams(source, *copy, true, watch.get());
        if (watch)
            watch->rethrowListenerError();
        if ((!watch || !watch->hasCancelled()) && fileExists(*copy)) {
            renamer.renameEntry(*copy, target, overwrite);
            return CopyEnd::done;
        }
    } catch (...) {
        deleteFile(*copy, false);
        throw;
    }
    deleteFile(*copy, false);
    return watch && watch->hasCancelled() ? CopyEnd::cancelled : CopyEnd::missing;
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
    } catch (const CFileError&) {
        // The file system's own failure, such as a disk that is full, which the streams would meet again.
        throw;
    } catch (...) {
        return false;
    }
}

void CFileSystemManager::copyThroughStreams(const IURI& source, const IURI& target, bool overwrite,
                                            ICopyProgressListener* listener)
{
    if (!overwrite && (fileExists(target) || streamExists(target)))
        fail(kFileExists, source, target);

    const P<IInStream> in = openInStream(source, StreamShareMode::read);
    // The copy takes the target's place only once it is complete. Released before, it leaves nothing behind.
    const P<IReplacementStream> out = openReplacement(target, overwrite);
    const bool isComplete = copyStreams(*in, *out, listener);
    in->close();
    if (isComplete)
        out->commit();
}

bool CFileSystemManager::moveFile(const IURI& source, const IURI& target, bool overwrite,
                                  ICopyProgressListener* listener)
{
    requireFileURIs(source, target);
    if (isWithin(source, target) && isWithin(target, source))
        fail(kFileExists, source, target);
    const bool isTaken = fileExists(target);
    // A file system may keep an existing target quietly, and the source would go for nothing.
    if (isTaken && !overwrite)
        fail(kFileExists, source, target);

    const P<CCancelWatch> watch = listener ? newObject<CCancelWatch>(*listener) : nullptr;
    const auto copyTo = [&](const IURI& place) {
        const CopyEnd end = copyOrCancel(source, place, overwrite, watch.get());
        if (watch && watch->hasCancelled()) {
            watch->rethrowListenerError();
            return false;
        }
        if (end == CopyEnd::done && hasArrived(source, place))
            return true;
        // What came is not the source whole, as of one that grew meanwhile, and no move's copy.
        deleteFile(place, false);
        return false;
    };
    if (const P<IEntryRenamer> renamer = isTaken ? renamerOf(target) : nullptr)
        return moveOver(source, target, *renamer, copyTo);
    return copyTo(target) && removeSource(source, target, [&] { return deleteFile(source, true); });
}

/// Builds the copy beside the target and sets the target aside until the source is gone, so that a source that cannot
/// be removed costs the target nothing.
template <class CopyTo>
bool CFileSystemManager::moveOver(const IURI& source, const IURI& target, IEntryRenamer& renamer, CopyTo copyTo)
{
    // A copy replaces no read-only file, and a move that sets the target aside and deletes it must not either.
    if (const P<IFileObject> old = tryGetFile(target); old && (old->getFlags() & IFileObject::kReadOnly) != 0)
        throw CFileAccessDeniedError(target);
    const auto erase = [this](const IURI& file) { deleteFile(file, false); };
    const P<IURI> copy = besideURI(target);
    try {
        if (!copyTo(*copy)) {
            erase(*copy);
            return false;
        }
        renamer.showAs(target, *copy);
    } catch (...) {
        erase(*copy);
        throw;
    }
    return swapIn(source, *copy, target, renamer, erase, [&] { return deleteFile(source, true); });
}

/// Puts the complete `copy` of `source` in the place of `target` and keeps the target aside until `removeSource` has
/// succeeded. Where that or a rename fails, the target comes back and `erase` removes the copy for good, unless part of
/// the source is gone: then the copy is the only whole one, and stays in the target's place beside the old target.
template <class Erase, class RemoveSource>
bool CFileSystemManager::swapIn(const IURI& source, const IURI& copy, const IURI& target, IEntryRenamer& renamer,
                                Erase erase, RemoveSource removeSource)
{
    const P<IURI> aside = besideURI(target);
    try {
        renamer.renameEntry(target, *aside, false);
    } catch (...) {
        erase(copy);
        throw;
    }
    try {
        renamer.renameEntry(copy, target, false);
    } catch (...) {
        renamer.renameEntry(*aside, target, false);
        erase(copy);
        throw;
    }
    const auto restore = [&] {
        renamer.renameEntry(target, copy, false);
        renamer.renameEntry(*aside, target, false);
        erase(copy);
    };
    // A removal that fails, or answers that nothing was there, may have taken part of the source or all of it.
    const auto keepTheOnlyCopy = [&] {
        if (!stillHolds(source, target)) {
            throw CFileError(describe(
                kSourceAndTargetLeft,
                {{"%SRC%", source.toString()}, {"%DEST%", target.toString()}, {"%ASIDE%", aside->toString()}}));
        }
    };
    try {
        if (!removeSource()) {
            keepTheOnlyCopy();
            restore();
            return false;
        }
    } catch (...) {
        keepTheOnlyCopy();
        restore();
        throw;
    }
    try {
        erase(*aside);
    } catch (const CException&) {
        // The move has happened. An error would tell the caller that the source is still in its place.
    }
    return true;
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
    const P<IFileObjectCursor> entry = listFolder(source, target);
    const P<IEntryRenamer> renamer = renamerOf(target);
    if (folderExists(target)) {
        if (!overwrite || !renamer)
            fail(kFolderExists, source, target);
        return moveFolderOver(*entry, source, target, *renamer);
    }
    copyFolderTree(*entry, source, target);
    return removeSource(source, target, [&] { return deleteTree(source, true); });
}

/// Removes the source of a move once its copy is complete at `copy`. Where that fails and the source is still whole,
/// the copy goes, so that the move leaves things as they were; where part of the source is gone, the copy is the only
/// whole one and stays, and the error says what is left where.
template <class Remove>
bool CFileSystemManager::removeSource(const IURI& source, const IURI& copy, Remove remove)
{
    try {
        return remove();
    } catch (...) {
        if (!stillHolds(source, copy))
            throw CFileError(describe(kSourceLeft, {{"%SRC%", source.toString()}, {"%DEST%", copy.toString()}}));
        if (copy.isFolderPath())
            deleteTree(copy, false);
        else
            deleteFile(copy, false);
        throw;
    }
}

/// Whether `source` still holds every file that its copy holds, each of the same size.
bool CFileSystemManager::stillHolds(const IURI& source, const IURI& copy) const
{
    if (!copy.isFolderPath())
        return hasArrived(copy, source);
    const P<IFileObjectCursor> entry = folderExists(source) ? createFolderCursor(copy, null) : nullptr;
    if (!entry || hasFailed(*entry))
        return false;
    while (entry->next()) {
        const String name = entry->getURI()->getName() + (entry->isContainer() ? L"/" : L"");
        if (!stillHolds(*childURI(source, name), *childURI(copy, name)))
            return false;
    }
    return !hasFailed(*entry);
}

/// Copies into a new folder at the target, which goes again where that fails. Built in place rather than beside, so
/// that what an error names is the entry that failed.
void CFileSystemManager::copyFolderTree(IFileObjectCursor& entry, const IURI& source, const IURI& target)
{
    createEmptyFolder(source, target);
    try {
        copyEntries(entry, source, target);
    } catch (...) {
        deleteTree(target, false);
        throw;
    }
}

/// The entries of a folder to be copied, which must neither be nor hold the target.
P<IFileObjectCursor> CFileSystemManager::listFolder(const IURI& source, const IURI& target) const
{
    if (isWithin(source, target) || isWithin(target, source))
        fail(kMoveFolderFailed, source, target);
    P<IFileObjectCursor> entry = createFolderCursor(source, null);
    if (!entry || hasFailed(*entry))
        fail(kMoveFolderFailed, source, target);
    return entry;
}

/// Builds the copy beside the old target and swaps the two only once the whole copy is there. A target that could not
/// be deleted whole once it is set aside is refused before anything changes.
bool CFileSystemManager::moveFolderOver(IFileObjectCursor& entry, const IURI& source, const IURI& target,
                                        IEntryRenamer& renamer)
{
    if (!renamer.canDeleteTree(target))
        fail(kMoveFolderFailed, source, target);
    const auto erase = [this](const IURI& folder) { deleteTree(folder, false); };
    const P<IURI> copy = besideURI(target);
    try {
        createEmptyFolder(source, *copy);
        copyEntries(entry, source, *copy);
    } catch (const CFileError&) {
        erase(*copy);
        fail(kMoveFolderFailed, source, target);
    } catch (...) {
        erase(*copy);
        throw;
    }
    return swapIn(source, *copy, target, renamer, erase, [&] { return deleteTree(source, true); });
}

void CFileSystemManager::copyEntries(IFileObjectCursor& entry, const IURI& source, const IURI& target)
{
    while (entry.next()) {
        if (!copyEntry(entry, target))
            fail(kMoveFolderFailed, source, target);
    }
    if (hasFailed(entry))
        fail(kMoveFolderFailed, source, target);
}

/// A free place beside `entry` for what is built to take its place: "~", eight random digits and ".tmp". A name that
/// another entry has is passed by: that entry would be taken for the copy, and deleted with it.
P<IURI> CFileSystemManager::besideURI(const IURI& entry) const
{
    P<IURI> free;
    const bool isFound = claimAsideName([&](const String& name) {
        const P<IURI> file = placeBeside(entry, name);
        const P<IURI> folder = placeBeside(entry, name + "/");
        free = entry.isFolderPath() ? folder : file;
        return !fileExists(*file) && !folderExists(*folder);
    });
    if (!isFound)
        throw CFileError(describe(kNoFreeName, {{"%FILE%", entry.toString()}}));
    return free;
}

P<IEntryRenamer> CFileSystemManager::renamerOf(const IURI& uri) const
{
    return cast<IEntryRenamer>(findFileSystem(uri, Prefer::first));
}

/// Whether the copy is a file of the source's size, which a copy that wrote nothing, or wrote to a device, does not
/// leave.
bool CFileSystemManager::hasArrived(const IURI& source, const IURI& copy) const
{
    const P<IFileObject> original = tryGetFile(source);
    const P<IFileObject> arrived = tryGetFile(copy);
    return original && arrived && arrived->isFile() && arrived->getSize() == original->getSize();
}

/// A folder that appears meanwhile is another's, which a failed copy would otherwise delete as its own.
void CFileSystemManager::createEmptyFolder(const IURI& source, const IURI& target)
{
    if (folderExists(target))
        fail(kFolderExists, source, target);
    try {
        createFolder(target, true);
    } catch (const CFileError&) {
        throw;
    } catch (const CError& error) {
        // The file system may take the name for no folder at all, such as a device's.
        throw CFileError(error.getDescription());
    }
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
        const P<IURI> target = childURI(targetFolder, name + L"/");
        copyFolderTree(*listFolder(*source, *target), *source, *target);
        return true;
    }
    try {
        // A name can mean something else to the target's file system, which then takes the data but keeps no such file.
        const P<IURI> target = childURI(targetFolder, name);
        copyTo(*source, *target, false, nullptr);
        return fileExists(*target);
    } catch (...) {
        return false;
    }
}

} // namespace orlo
