#pragma once

#include "core/object/P.h"
#include "windows/machine/ExecutionState.h"
#include "windows/machine/MemoryStatus.h"
#include "windows/machine/UserFolderKind.h"
#include "windows/system/IWorkerManager.h"

#include <cstdint>

namespace orlo {

class COSVersionInfo;
class DelegateList;
class IAction;
class IArray;
class ICopyProgressListener;
class IEnum;
class IFileInformation;
class IFileTimes;
class IProcessorInformation;
class IURI;
class IWorkLoopListener;

/// The process-wide front desk to the operating system, and the work loop of the thread that first asked for it.
///
/// A timer ticks the loop while that thread handles messages. A tick (`work`) runs the workers, handles the messages
/// that were waiting when it began, runs the queued actions and then, if there was a message or an action, the idle
/// handlers. What any of them throws leaves the operation that drove the tick. Any thread may call unless an operation
/// says otherwise. No lock of the system is held while a worker, action, handler, listener or window procedure runs.
///
/// Outside `run` the thread's queue belongs to its own loop. The pumps take only messages that go to a window or a
/// timer's procedure, and they stop at the first message that is posted to the thread: such a message, WM_QUIT
/// included, stays in the queue, in its order, for the loop that it is meant for. WM_QUIT makes the system quit.
class ISystem : public virtual IWorkerManager {
public:
    /// Locale names such as "en-US". Both throw CException when the system does not tell.
    virtual String getUserLanguage() const = 0;
    virtual String getSystemLanguage() const = 0;
    /// Empty when the system does not tell.
    virtual String getComputerName() const = 0;
    virtual std::uint32_t getProcessId() const = 0;
    /// The true version as major.minor.0.build, and its name. Throws CException when it is unknown or unsupported.
    virtual COSVersionInfo getOSVersion() const = 0;
    virtual MemoryStatus getMemoryStatus() const = 0;
    virtual std::uint32_t getProcessorCount() const = 0;
    virtual P<IProcessorInformation> getProcessorInformation() const = 0;

    /// The list may be changed on the loop's thread only.
    virtual DelegateList& getIdleHandlers() = 0;

    /// Has the shell open the file, folder or address, and does not tell whether it could.
    virtual void shellOpen(const IURI& uri) = 0;

    /// Publishes the object under a case-sensitive type name, and keeps it alive.
    virtual void registerSubSystem(const String& type, P<IBase> object) = 0;
    /// Takes back one registration. Here and in the three look-ups the null string stands for every type.
    virtual bool unregisterSubSystem(const String& type, const IBase& object) = 0;
    /// The first object registered under the type. Throws CNoSuchObjectError when there is none.
    virtual P<IBase> getSubSystem(const String& type) const = 0;
    /// The same, but null when there is none.
    virtual P<IBase> findSubSystem(const String& type) const = 0;
    /// The enumeration is live: nothing may be registered or unregistered while it is read.
    virtual P<IEnum> getSubSystems(const String& type) const = 0;

    /// The program that this process runs, not the library.
    virtual P<IURI> getExecutableURI() const = 0;
    /// The program that is registered to open the file; null when there is none.
    virtual P<IURI> getAssociatedApplication(const IURI& file) const = 0;

    /// The URI of a folder ends in "/". These two are null when the user has no such folder.
    virtual P<IURI> getLocalAppDataFolder() const = 0;
    virtual P<IURI> getDesktopFolder() const = 0;
    /// The current directory.
    virtual P<IURI> getAbsolutePath() const = 0;

    /// "domain\user", or the plain name on a system that cannot tell the domain. Throws CError.
    virtual String getUserName() const = 0;
    /// A "file" URI, or the "shellid" URI of a virtual folder. The documents folder stands in for a missing one; null
    /// when that is missing too.
    virtual P<IURI> getUserFolder(UserFolderKind kind) const = 0;
    /// The same as a "shellid" URI, from the shell alone. The common music comes as a "file" URI, and the documents
    /// folder also stands in for the network and the computer.
    virtual P<IURI> findUserFolder(UserFolderKind kind) const = 0;
    virtual P<IURI> getWindowsFolder() const = 0;

    virtual P<IURI> getTempFolder() const = 0;
    /// A unique file in the temporary folder, which stays until `deleteTempFiles`. These two take no lock.
    virtual P<IURI> createTempFile(const String& prefix, const String& suffix) = 0;
    virtual void deleteTempFiles() = 0;
    /// A new, empty file, named by eight random digits between the prefix and the suffix. A missing folder is created,
    /// but not its parent. Throws CInvalidArgError for a prefix or suffix that holds a separator or a colon.
    virtual P<IURI> createUniqueFile(const IURI& folder, const String& prefix, const String& suffix) = 0;
    /// A unique folder in the temporary folder, which is the caller's to delete.
    virtual P<IURI> createTempFolder(const String& prefix, const String& suffix) = 0;
    /// A new folder, named as a unique file is. Missing parents are created.
    virtual P<IURI> createUniqueFolder(const IURI& folder, const String& prefix, const String& suffix) = 0;
    virtual String getLineSeparator() const = 0;

    /// From here to `createFolderWithParents`, URIs other than "file" URIs go to the file-system manager, and a
    /// listener may be null.
    virtual bool fileExists(const IURI& uri) const = 0;
    virtual bool folderExists(const IURI& uri) const = 0;
    /// Throws CFileNotFoundError.
    virtual std::uint64_t getFileSize(const IURI& uri) const = 0;
    virtual P<IFileInformation> getFileInformation(const IURI& uri) const = 0;
    /// Tries every `pollMs`, but at most ten times a second, until nobody else has the local file open; false when the
    /// time runs out first, and for other schemes. A negative time-out never runs out.
    virtual bool waitForExclusiveAccess(const IURI& file, int timeoutMs, int pollMs, bool mustExist) = 0;
    /// A move that fails or is cancelled keeps the source. A local one replaces its target only if it succeeds.
    /// A source that its file system declines to delete, as on a disc, stays beside the copy without an error.
    virtual void moveFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener) = 0;
    virtual void moveFile(const IURI& source, const IURI& target, bool overwrite) = 0;
    /// Overwriting deletes the old target for good. Refused when one of the two folders is or holds the other.
    virtual void moveFolder(const IURI& source, const IURI& target, bool overwrite) = 0;
    /// As in IFileSystem.
    virtual void copyFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener) = 0;
    virtual void copyFile(const IURI& source, const IURI& target, bool overwrite) = 0;
    /// A "file" URI as it is; any other file is fetched into the folder, under a name that is free there. Null when the
    /// listener cancels, which leaves what was fetched so far.
    virtual P<IURI> getLocalCopy(const IURI& folder, const IURI& uri, ICopyProgressListener* listener) = 0;
    /// The deletions answer false for an entry that is not there. The undoable ones use the recycle bin.
    virtual bool deleteFile(const IURI& uri) = 0;
    virtual bool deleteFileUndoable(const IURI& uri) = 0;
    /// The folder must be empty.
    virtual bool deleteFolder(const IURI& folder) = 0;
    /// Removes the links in the tree, never what they point to.
    virtual bool deleteTree(const IURI& folder) = 0;
    /// A local folder goes with all it holds.
    virtual bool deleteFolderUndoable(const IURI& folder) = 0;
    /// As in IFileSystem.
    virtual bool createFolder(const IURI& folder, bool failIfExists) = 0;
    /// Creates the missing levels from the top down. Below a root that does not exist it does nothing.
    virtual void createFolderWithParents(const IURI& folder, bool failIfExists) = 0;

    /// Handles the calling thread's messages until `quit`. Whenever they run out it calls the idle handlers and the
    /// work-loop listeners once, and waits.
    virtual void run() = 0;
    /// Waits for one message of the calling thread and handles it. Outside `run` it returns without one when a
    /// message for the thread's own loop comes first.
    virtual void processNextMessage() = 0;
    /// Handles one waiting message of the calling thread; false when there was none that was the system's to take.
    virtual bool processPendingMessage() = 0;
    /// Has the next tick run the action.
    virtual void queueAction(P<IAction> action) = 0;
    /// Ends `run`, for good.
    virtual void quit() = 0;
    virtual bool isQuitting() const = 0;

    /// A value that is the application's to use; 0 at first.
    virtual void setUserValue(std::uint32_t value) = 0;
    virtual std::uint32_t getUserValue() const = 0;

    /// As in IPathes.
    virtual String uriToPath(const IURI& uri, bool textForOtherSchemes) const = 0;
    virtual P<IURI> pathToURI(const String& path) const = 0;
    virtual bool isRelativePath(const String& path) const = 0;

    /// Whether a touch digitiser is present and ready.
    virtual bool hasTouchInput() const = 0;

    /// Drops the timer and the window through which `quit` wakes the loop; with true, makes new ones on the calling
    /// thread. Without them nothing ticks unless `work` is called.
    virtual void setUseWindowTimer(bool use) = 0;

    /// The listener is not kept alive. Listeners are added and removed on the loop's thread only.
    virtual void addWorkLoopListener(IWorkLoopListener& listener) = 0;
    /// The listener is kept alive until it is removed.
    virtual void addStrongWorkLoopListener(IWorkLoopListener& listener) = 0;
    virtual void removeWorkLoopListener(IWorkLoopListener& listener) = 0;

    /// A new IDisplayInformation for each display adapter that is attached to the desktop.
    virtual P<IArray> getDisplays() const = 0;
    /// A new INetworkAdapterInformation for each Ethernet or wireless adapter.
    virtual P<IEnum> getNetworkAdapters() const = 0;

    /// All three times are 0 for anything but a local file that can be read.
    virtual P<IFileTimes> getFileTimes(const IURI& file) const = 0;
    /// Replaces each character that Windows forbids in a name, and trims blanks. The null string as the replacement
    /// stands for the character's percent escape.
    virtual String makeValidFileName(const String& name, const String& replacement) const = 0;
    /// The same, but "/" stays and, on request, the colon behind a leading drive letter.
    virtual String makeValidPath(const String& path, const String& replacement, bool keepDriveColon) const = 0;
    /// Keeps the system or the display awake on behalf of the calling thread; false when the system refuses.
    virtual bool setExecutionState(ExecutionStateFlags flags) = 0;
    /// The place below `toBase` that `uri`, which may be relative already, has below `fromBase`. Null when it lies
    /// elsewhere, or a base is no absolute folder. A path that comes to "file" from another scheme is made valid.
    virtual P<IURI> rebaseURI(const IURI& uri, const IURI& fromBase, const IURI& toBase) const = 0;

    /// The first answer holds for the life of the process.
    virtual bool isProcessDPIAware() const = 0;
    /// 0 for none, 1 for the system's DPI, 2 for each monitor's. A system before Windows 8.1 gives 1.
    virtual int getProcessDPIAwareness() const = 0;
};

/// The first call makes the system object, with its hidden windows, on the calling thread.
const P<ISystem>& getSystem();

/// ISystem::pathToURI of the system object.
P<IURI> systemPathToURI(const String& path);

} // namespace orlo
