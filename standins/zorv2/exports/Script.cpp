/*
 * Keeps, for each function name, a count of calls, a delay and a plan of passes and failures, so
 * that a test can make a call slow or let it fail. Script::enter carries the plan out, and fail,
 * delay and reset change it. One mutex guards the roles; the two atomics can be used without it.
 */
#include "standins/zorv2/exports/Script.h"

#include "standins/zorv2/model/Failure.h"

#include <thread>

namespace zorv2 {

// Sleeps on a copy of the role, outside the lock, so a slow call holds up no other thread.
void Script::enter(const char* function)
{
    const Role role = advance(function);
    std::this_thread::sleep_for(role.delay);
    if (role.failsNow())
        throw Failure{Error::injected};
}

// Uses up passes before failures. With a skip of 2 and a count of 1, two calls pass, the third
// fails and the fourth passes. A negative count is not used up, so calls go on failing once the
// passes are spent.
Script::Role Script::advance(const char* function)
{
    const std::scoped_lock lock(m_mutex);
    Role& role = m_roles[function];
    const Role before = role;
    ++role.calls;
    if (role.passesLeft > 0)
        --role.passesLeft;
    else if (role.failuresLeft > 0)
        --role.failuresLeft;
    return before;
}

void Script::fail(const char* function, int skip, int count)
{
    const std::scoped_lock lock(m_mutex);
    Role& role = m_roles[function];
    role.passesLeft = skip;
    role.failuresLeft = count;
}

void Script::delay(const char* function, std::chrono::milliseconds delay)
{
    const std::scoped_lock lock(m_mutex);
    m_roles[function].delay = delay;
}

int Script::countCalls(const char* function) const
{
    const std::scoped_lock lock(m_mutex);
    int calls = 0;
    for (const auto& [name, role] : m_roles)
        if (!function || name == function)
            calls += role.calls;
    return calls;
}

void Script::reset()
{
    const std::scoped_lock lock(m_mutex);
    m_roles.clear();
    overstatedFrames = 0;
    readSpeed = 0.0;
}

Script& script()
{
    static Script instance;
    return instance;
}

} // namespace zorv2
