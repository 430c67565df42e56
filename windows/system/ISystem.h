#pragma once

#include "core/object/P.h"
#include "windows/system/IWorkerManager.h"

#include <cstdint>

namespace orlo {

class DelegateList;
class IAction;
class IEnum;
class IURI;
class IWorkLoopListener;

/// The process-wide front desk to the operating system, and the work loop of the thread that first asked for it.
///
/// A timer ticks the loop while that thread handles messages. A tick (`work`) runs the workers, handles every waiting
/// message, runs the queued actions and then, if there was a message or an action, the idle handlers. What any of them
/// throws leaves the operation that drove the tick. Any thread may call unless an operation says otherwise.
class ISystem : public virtual IWorkerManager {
public:
    /// The list may be changed on the loop's thread only.
    virtual DelegateList& getIdleHandlers() = 0;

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

    /// Handles the calling thread's messages until `quit`. Whenever they run out it calls the idle handlers and the
    /// work-loop listeners once, and waits.
    virtual void run() = 0;
    /// Waits for one message of the calling thread and handles it, under the system's lock.
    virtual void processNextMessage() = 0;
    /// Handles one waiting message of the calling thread, under the system's lock; false when there was none.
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

    /// Drops the timer and the window through which `quit` wakes the loop; with true, makes new ones on the calling
    /// thread. Without them nothing ticks unless `work` is called.
    virtual void setUseWindowTimer(bool use) = 0;

    /// The listener is not kept alive. Listeners are added and removed on the loop's thread only.
    virtual void addWorkLoopListener(IWorkLoopListener& listener) = 0;
    /// The listener is kept alive until it is removed.
    virtual void addStrongWorkLoopListener(IWorkLoopListener& listener) = 0;
    virtual void removeWorkLoopListener(IWorkLoopListener& listener) = 0;
};

/// The first call makes the system object, with its hidden windows, on the calling thread.
const P<ISystem>& getSystem();

/// ISystem::pathToURI of the system object.
P<IURI> systemPathToURI(const String& path);

} // namespace orlo
