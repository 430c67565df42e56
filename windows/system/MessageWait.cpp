#include "windows/system/MessageWait.h"

#include "core/runtime/CGlobalObjFactory.h"
#include "core/runtime/ISimpleThreadLocalStorageFactory.h"
#include "windows/system/ISystem.h"
#include "windows/threads/IThreadManager.h"

namespace orlo::win32 {
namespace {

P<ISimpleThreadLocalStorage> createInnermostDeadline()
{
    return getSimpleThreadLocalStorageFactory()->create();
}

/// The deadline of the wait that the calling thread runs, if any, for the length of a scope.
class InnermostDeadline {
public:
    explicit InnermostDeadline(const TickDeadline& own)
        : m_slot(*globalObject<createInnermostDeadline>())
        , m_outer(static_cast<TickDeadline*>(m_slot.getValue()))
        , m_deadline(m_outer ? TickDeadline::earlier(own, *m_outer) : own)
    {
        m_slot.setValue(&m_deadline);
    }
    InnermostDeadline(const InnermostDeadline&) = delete;
    InnermostDeadline& operator=(const InnermostDeadline&) = delete;
    ~InnermostDeadline() { m_slot.setValue(m_outer); }

    const TickDeadline& get() const { return m_deadline; }

private:
    ISimpleThreadLocalStorage& m_slot;
    TickDeadline* const m_outer;
    TickDeadline m_deadline;
};

} // namespace

bool waitHandlingMessages(const TickDeadline& deadline, const std::function<bool()>& isDone)
{
    const InnermostDeadline innermost(deadline);
    // Within a wait that is about to give up, one look is still worth a pass: a disc that is there is found.
    for (bool hasLooked = false;; hasLooked = true) {
        getSystem()->processPendingMessage();
        getThreadManager()->yield(true);
        if (deadline.hasPassed() || (hasLooked && innermost.get().hasPassed()))
            return false;
        if (isDone())
            return true;
    }
}

} // namespace orlo::win32
