/*
 * Keeps a whole file system in one sorted map from path to bytes, where a key ending in "/" is a
 * folder. Listing, deleting and renaming work by comparing paths, and tryOpen serves streams over
 * the blocks of the same map. Tests set the public fields beforehand to make chosen operations
 * fail, and afterwards read the logs of deletions and renames. Many operations leave their name in
 * lastRequest through note, and those without an implementation do little else. MountedFake
 * registers the object both as a file system and as a stream factory, and takes it out again.
 */
#include "tests/support/CFakeFileSystem.h"

#include "core/containers/ConstArray.h"
#include "core/containers/IConstEnum.h"
#include "core/errors/CFileAccessDeniedError.h"
#include "core/errors/CFileError.h"
#include "core/errors/CFileNotFoundError.h"
#include "core/memory/CMemoryBlock.h"
#include "data/filesystem/IFileInformation.h"
#include "data/filesystem/IFileObjectCursor.h"
#include "data/filesystem/IFileSystemVolume.h"
#include "data/filesystem/IFileSystemVolumeListener.h"
#include "data/filesystem/IListingStatus.h"
#include "data/streams/CMemoryIOStream.h"
#include "data/streams/IStreamManager.h"
#include "data/uri/CURI.h"
#include "tests/support/CFailingInStream.h"
#include "tests/support/Text.h"

namespace orlo {
namespace {

P<IConstEnum> only(PC<IBase> item)
{
    const ConstArray items;
    items->add(std::move(item));
    return getEnum(items);
}

} // namespace

// Walks over a list of paths fixed at its creation, but asks the owner for sizes at the time of
// the call, so an entry deleted meanwhile makes getSize throw. It starts before the first path:
// next must have returned true before anything about the current entry is asked.
class CFakeFileSystem::CCursor final : public CObject, public virtual IFileObjectCursor, public virtual IListingStatus {
public:
    CCursor(const CFakeFileSystem& owner, std::vector<String> paths)
        : m_owner(&owner)
        , m_paths(std::move(paths))
    {
    }

    // With two paths the steps 1 and 2 give true and step 3 gives false. The count stays past the
    // end, which is how hasFailed knows that the walk is over.
    bool next() override { return ++m_steps <= m_paths.size(); }
    // A failure shows only after next has run out, so a caller that does not ask at the end takes
    // a broken listing for a complete one.
    bool hasFailed() const override { return isCutShort && m_steps > m_paths.size(); }
    P<IFileObjectCursor> createChildCursor() const override { return m_owner->createFolderCursor(*getURI(), null); }
    bool isFolder() const override { return path()->endsWith("/"); }
    bool isFile() const override { return !isFolder(); }
    bool isContainer() const override { return isFolder(); }
    bool hasSubFolders() const override { return isFolder(); }
    bool isFileSystemAncestor() const override { return false; }
    String getName() const override { return m_owner->name->isEmpty() ? getURI()->getName() : m_owner->name; }
    std::uint64_t getSize() const override
    {
        return static_cast<std::uint64_t>(m_owner->m_entries.at(path())->getSize());
    }
    std::int64_t getLastAccessTime() const override { return kAccessed; }
    std::int64_t getLastWriteTime() const override { return kWritten; }
    std::int64_t getCreationTime() const override { return kCreated; }
    void setCreationTime(std::int64_t /*time*/) override {}
    std::uint32_t getFlags() const override { return 0; }
    void setFlags(std::uint32_t /*flags*/) override {}
    P<IURI> getURI() const override { return m_owner->uri(path()); }
    P<IURI> getIconURI(bool /*open*/) const override { return nullptr; }
    String getTypeDescription() const override { return null; }

    bool isCutShort = false;

private:
    // Before the first next, m_steps - 1 wraps round to the largest value, and at throws instead
    // of reading outside the list.
    const String& path() const { return m_paths.at(m_steps - 1); }

    PC<CFakeFileSystem> m_owner;
    std::vector<String> m_paths;
    std::size_t m_steps = 0;
};

CFakeFileSystem::CFakeFileSystem(const String& scheme)
    : m_scheme(scheme)
{
    // The root must exist from the start, since createFolder looks up the parent of a new folder
    // in the map.
    put("/");
}

P<IURI> CFakeFileSystem::uri(const String& path) const
{
    return newObject<CURI>(m_scheme, path);
}

// Replaces whatever the path held, then calls itself for the parent: "/a/b/c" also puts "/a/b/",
// "/a/" and "/". Folders that exist already just get a new empty block, and their children stay.
P<IURI> CFakeFileSystem::put(const String& path, const std::string& content)
{
    m_entries[path] = newObject<CMemoryBlock>(static_cast<int>(content.size()), content.data());
    if (path != "/")
        put(uri(path)->getDirectory());
    return uri(path);
}

std::string CFakeFileSystem::contents() const
{
    std::string text;
    for (const auto& [path, block] : m_entries) {
        // The root becomes an empty string here and leaves the text empty, so the entry after it
        // gets no leading space.
        text += (text.empty() ? "" : " ") + utf8(path).substr(1);
        if (!path->endsWith("/"))
            text.append("=").append(block->getData(), block->getData() + block->getSize());
    }
    return text;
}

bool CFakeFileSystem::canHandle(const IURI& uri) const
{
    // Runs for foreign schemes too, and also when a stream is opened, because tryOpen asks
    // canHandle first.
    onAsked();
    return uri.isScheme(m_scheme);
}

bool CFakeFileSystem::isVolumeID(const String& id) const
{
    return id->startsWithAt(*(m_scheme + ":"));
}

P<IFileSystemVolume> CFakeFileSystem::getVolume(const IURI& /*uri*/) const
{
    return note("getVolume");
}

P<IFileSystemVolume> CFakeFileSystem::getVolumeByID(const String& /*id*/) const
{
    return note("getVolumeByID");
}

P<IConstEnum> CFakeFileSystem::getVolumeIDs(const String& scheme) const
{
    // A null scheme asks for the volumes of all schemes. The single id has the form that
    // isVolumeID accepts.
    return scheme->isNull() || scheme == m_scheme ? only((m_scheme + ":1").get()) : nullptr;
}

void CFakeFileSystem::addVolumeListener(IFileSystemVolumeListener& listener)
{
    // The list holds plain pointers and keeps no listener alive. One added twice stands in it
    // twice, and removeVolumeListener takes out both.
    listeners.push_back(&listener);
}

void CFakeFileSystem::addStrongVolumeListener(P<IFileSystemVolumeListener> /*listener*/)
{
    note("addStrongVolumeListener");
}

void CFakeFileSystem::removeVolumeListener(IFileSystemVolumeListener& listener)
{
    std::erase(listeners, &listener);
}

std::uint64_t CFakeFileSystem::getFreeSpace(const IURI& /*uri*/) const
{
    note("getFreeSpace");
    return 0;
}

P<IConstEnum> CFakeFileSystem::getRootURIs() const
{
    onAsked();
    return only(uri("/"));
}

P<IConstEnum> CFakeFileSystem::getPathURIs(const IURI& /*folder*/) const
{
    return note("getPathURIs");
}

P<IFileObjectCursor> CFakeFileSystem::createFolderCursor(const IURI& folder, const String& /*pattern*/) const
{
    note("createFolderCursor");
    std::vector<String> children;
    for (const auto& [path, block] : m_entries) {
        // Only direct children match: "/a/b/c" has the directory "/a/b/" and so does not appear in
        // a listing of "/a/". The root is left out so that it is never listed as a child.
        if (path != "/" && uri(path)->getDirectory() == folder.getPath())
            children.push_back(path);
    }
    const bool isCutShort = folder.getPath() == unreadable;
    // An unreadable folder does not throw here. Its cursor gives no entries and reports the
    // failure once next has returned false.
    const auto cursor = newObject<CCursor>(*this, isCutShort ? std::vector<String>() : children);
    cursor->isCutShort = isCutShort;
    return cursor;
}

P<IFileObjectCursor> CFakeFileSystem::createCursor(const IURI& /*uri*/) const
{
    return note("createCursor");
}

bool CFakeFileSystem::isVirtual(const IURI& /*uri*/) const
{
    note("isVirtual");
    return true;
}

P<IFileObject> CFakeFileSystem::getFileObject(const IURI& uri) const
{
    note("getFileObject");
    // Lets a folder be found without its final slash: "/a" is tried first, then "/a/".
    const String path = m_entries.contains(uri.getPath()) ? uri.getPath() : uri.getPath() + "/";
    if (!m_entries.contains(path))
        throw CFileNotFoundError(uri);
    const P<CCursor> object = newObject<CCursor>(*this, std::vector{path});
    // Steps onto the only path, as the caller gets a file object and not a cursor to advance.
    object->next();
    return object;
}

P<IURI> CFakeFileSystem::getIconURI() const
{
    return note("getIconURI");
}

P<IBase> CFakeFileSystem::queryObject(IBase* /*query*/) const
{
    return note("queryObject");
}

P<IFileInformation> CFakeFileSystem::getFileInformation(const IURI& /*uri*/) const
{
    return note("getFileInformation");
}

void CFakeFileSystem::copyFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener)
{
    // This comes before onCopyFile, so a copy that breaks off never reaches the callback, and it
    // leaves a partial target behind for the caller to deal with.
    if (breaksCopiesOff) {
        put(target.getPath(), "half");
        throw CError("The copy broke off.");
    }
    if (onCopyFile)
        onCopyFile(listener);
    else
        IFileSystem::copyFile(source, target, overwrite, listener);
}

bool CFakeFileSystem::deleteFile(const IURI& uri, bool undoable)
{
    return remove("deleteFile", uri.getPath(), undoable);
}

bool CFakeFileSystem::deleteFolder(const IURI& folder, bool undoable)
{
    return remove("deleteFolder", folder.getPath(), undoable);
}

bool CFakeFileSystem::deleteTree(const IURI& folder, bool undoable)
{
    const String path = folder.getPath();
    // Applies only when breaksOffAt lies within the folder. With files "/a/x" and "/a/y" and
    // breaksOffAt "/a/y", "/a/x" is deleted and "/a/y" stays, as do all folders. Nothing is added
    // to deletions, because remove is not reached.
    if (!breaksOffAt->isEmpty() && breaksOffAt->startsWithAt(*path)) {
        std::erase_if(m_entries, [&](const auto& entry) {
            return entry.first->startsWithAt(*path) && !entry.first->endsWith("/") && entry.first < breaksOffAt;
        });
        throw CError("The tree could be deleted only in part.");
    }
    // Logs one deletion for the whole tree and throws for an undeletable folder before anything is
    // erased. The entries below go afterwards without a log entry of their own. The result tells
    // whether the folder itself existed.
    const bool existed = remove("deleteTree", folder.getPath(), undoable);
    std::erase_if(m_entries, [&](const auto& entry) { return entry.first->startsWithAt(*folder.getPath()); });
    return existed;
}

bool CFakeFileSystem::createFolder(const IURI& folder, bool /*failIfExists*/)
{
    note("createFolder");
    // The parent is checked first because put would create it. An existing folder counts as
    // success.
    return m_entries.contains(folder.getDirectory()) && put(folder.getPath());
}

void CFakeFileSystem::renameEntry(const IURI& from, const IURI& to, bool replace)
{
    const String source = from.getPath();
    const String target = to.getPath();
    const bool isTaken = m_entries.contains(target);
    // Given 2, two calls pass and the third fails. The counter is then cleared, so later renames
    // work again. Every call counts, even one refused for another reason.
    const bool fails = renamesBeforeFailure && (*renamesBeforeFailure)-- == 0;
    if (fails)
        renamesBeforeFailure.reset();
    // All checks come before the first change, so a refused rename leaves the map as it was. A
    // file may be replaced if the caller allows it, an existing folder never.
    if (!canRename || fails || !m_entries.contains(source) || (isTaken && (!replace || target->endsWith("/"))))
        throw CFileError("The entry cannot be renamed.");
    renames += utf8(source) + " to " + utf8(target) + ", ";
    // The old target has to go first, because merge keeps an entry whose key is already there and
    // would drop the moved one.
    std::erase_if(m_entries, [&](const auto& entry) { return entry.first == target; });
    std::map<String, P<IMemoryBlock>> moved;
    std::erase_if(m_entries, [&](const auto& entry) {
        // A file matches only itself, so renaming "/a" leaves "/ab" alone. A folder takes
        // everything below it along.
        if (entry.first != source && !(source->endsWith("/") && entry.first->startsWithAt(*source)))
            return false;
        // Renaming "/a/" to "/b/" turns "/a/c" into "/b/" + "c". The moved entries are gathered
        // apart so that the running pass does not meet the new keys.
        moved[target + entry.first.substring(source->getLength())] = entry.second;
        return true;
    });
    m_entries.merge(moved);
}

void CFakeFileSystem::showAs(const IURI& /*model*/, const IURI& /*entry*/) {}

bool CFakeFileSystem::canDeleteTree(const IURI& folder) const
{
    return undeletable->isEmpty() || !undeletable->startsWithAt(*folder.getPath());
}

P<IStreamBase> CFakeFileSystem::tryOpen(const StreamRequest& request)
{
    if (!canHandle(request.uri))
        return nullptr;
    const String path = request.uri.getPath();
    // Comes before the creation, so that opening an unreadable file with createAlways does not
    // empty it.
    if (path == unreadable)
        throw CFileAccessDeniedError(request.uri);
    if (request.creation == StreamCreation::createAlways)
        put(path);
    if (!m_entries.contains(path))
        throw CFileNotFoundError(request.uri);
    const P<CMemoryIOStream> stream = newObject<CMemoryIOStream>(m_entries[path]);
    // Only streams opened for reading are made to fail. If both limits are set, readableBytes wins
    // over stallsAt.
    if (readableBytes && request.access == StreamAccess::read)
        return newObject<CFailingInStream>(stream, *readableBytes);
    if (stallsAt && request.access == StreamAccess::read)
        return newObject<CFailingInStream>(stream, *stallsAt, ReadFailure::stalls);
    return stream;
}

// The null result converts to any of the pointer types, so an operation can record itself and
// return nothing in one statement.
std::nullptr_t CFakeFileSystem::note(const char* request) const
{
    lastRequest = request;
    return nullptr;
}

bool CFakeFileSystem::remove(const char* request, const String& path, bool undoable)
{
    note(request);
    if (path == undeletable)
        throw CError("The entry cannot be deleted.");
    // Logs the request even if the path does not exist; only the result tells the difference. An
    // undeletable entry throws before this and leaves no trace in the log.
    deletions += (undoable ? "recycled " : "erased ") + utf8(path) + ", ";
    return m_entries.erase(path) > 0;
}

MountedFake::MountedFake(IFileSystemManager& manager, const String& scheme)
    : m_manager(manager)
    , m_fake(newObject<CFakeFileSystem>(scheme))
{
    m_manager.addFileSystem(m_fake);
    getStreamManager()->addFactory(m_fake);
}

MountedFake::~MountedFake()
{
    // Undoes the registrations in reverse order. The manager is held by reference and must outlive
    // this object.
    getStreamManager()->removeFactory(*m_fake);
    m_manager.removeFileSystem(*m_fake);
}

} // namespace orlo
