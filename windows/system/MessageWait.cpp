#include "windows/system/MessageWait.h"

#include "core/runtime/CGlobalObjFactory.h"
#include "core/runtime/ISimpleThreadLocalStorageFactory.h"
#include "windows/system/ISystem.h"
#include "windows/threads/IThreadManager.h"

namespace orlo::win32 {
namespace {

P<ISimpleThreadLocalStorage> createWaitMark()
{
    return getSimpleThreadLocalStorageFactory()->create();
}

/// Marks, for the length of a scope, that the calling thread runs a wait, and tells whether it ran one already.
class WaitMark {
public:
    WaitMark()
        : m_slot(*globalObject<createWaitMark>())
        , m_isWithinAnother(m_slot.getValue() != nullptr)
    {
        m_slot.setValue(this);
    }
    WaitMark(const WaitMark&) = delete;
    WaitMark& operator=(const WaitMark&) = delete;
    ~WaitMark()
    {
        if (!m_isWithinAnother)
            m_slot.setValue(nullptr);
    }

    bool isWithinAnother() const { return m_isWithinAnother; }

private:
    ISimpleThreadLocalStorage& m_slot;
    const bool m_isWithinAnother;
};

} // namespace

bool waitHandlingMessages(const TickDeadline& deadline, const std::function<bool()>& isDone)
{
    const WaitMark mark;
    // Each message that a wait within a wait handled could start one more, deeper on the stack, until the stack ran
    // out; and two threads whose inner waits wait for each other's outer ones could end neither before its deadline.
    if (mark.isWithinAnother())
        return isDone();
    for (;;) {
        getSystem()->processPendingMessage();
        getThreadManager()->yield(true);
        if (deadline.hasPassed())
            return false;
        if (isDone())
            return true;
        // A look that ran past the deadline ends the wait before another message could start one more.
        if (deadline.hasPassed())
            return false;
    }
}

} // namespace orlo::win32
