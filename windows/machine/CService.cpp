#include "windows/machine/CService.h"

#include "core/text/FormatText.h"
#include "windows/machine/DependentServices.h"
#include "windows/support/WideText.h"

#include <algorithm>

namespace orlo::win32 {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using enum ServiceState;

constexpr milliseconds kPatience = 30s;
constexpr milliseconds kShortestPause = 1s;
constexpr milliseconds kLongestPause = 10s;
constexpr int kPollsPerWaitHint = 10;

bool isPending(ServiceState state)
{
    return state != unknown && state != stopped && state != running && state != paused;
}

IWin32Service::Answer answerFor(ServiceState state, bool isYes)
{
    using Answer = IWin32Service::Answer;
    if (state == unknown)
        return Answer::unknown;
    return isYes ? Answer::yes : Answer::no;
}

} // namespace

CService::CService(const String& name, const ServiceCalls& calls)
    : m_name(name)
    , m_calls(calls)
{
}

template <class... Values>
void CService::trace(const char* format, const Values&... values) const
{
    m_calls.outputDebugString(WideText(formatText(format, values...)).get());
}

template <class... Values>
bool CService::fail(DWORD error, const char* format, const Values&... values)
{
    m_lastError = error;
    trace(format, values...);
    return false;
}

bool CService::Start()
{
    const ServiceState state = getState(true, kPatience.count());
    if (state == running)
        return true;
    if (state == paused && !Stop())
        return false;
    const auto handles = openForControl();
    return handles && launch(handles->service.get());
}

bool CService::Stop()
{
    if (getState(true, kPatience.count()) == stopped)
        return true;
    const auto handles = openForControl();
    if (!handles)
        return false;
    // Should a dependent stay, Windows refuses the next step and says why.
    stopDependentServices(m_calls, handles->manager.get(), handles->service.get(), kPatience);
    return halt(handles->service.get());
}

ServiceState CService::getState(bool wait, std::uint32_t timeout)
{
    const auto handles = open("CService::getState", SC_MANAGER_CONNECT, SERVICE_QUERY_STATUS);
    if (!handles)
        return unknown;
    const SC_HANDLE service = handles->service.get();
    const ServiceState state = wait ? awaitSettledState(service, milliseconds(timeout)) : query(service).state;
    trace("CService::getState (%s) -> Returned: %d\n", m_name, static_cast<int>(state));
    return state;
}

IWin32Service::Answer CService::isRunning()
{
    const ServiceState state = getState(false, 0);
    return answerFor(state, state != stopped);
}

IWin32Service::Answer CService::isStopped()
{
    const ServiceState state = getState(false, 0);
    return answerFor(state, state == stopped);
}

std::optional<CService::Handles> CService::open(const char* operation, DWORD managerAccess, DWORD serviceAccess)
{
    const WideText name(m_name);
    ServiceHandle manager = m_calls.connect(managerAccess);
    if (!manager) {
        m_lastError = GetLastError();
        trace("%s -> OpenSCManager failed (%d)\n", operation, m_lastError);
        return std::nullopt;
    }
    ServiceHandle service = m_calls.open(manager.get(), name.get(), serviceAccess);
    if (!service) {
        m_lastError = GetLastError();
        trace("%s -> OpenService failed (%d)\n", operation, m_lastError);
        return std::nullopt;
    }
    return Handles{std::move(manager), std::move(service)};
}

std::optional<CService::Handles> CService::openForControl()
{
    return open("CService::Start", SC_MANAGER_ALL_ACCESS, SERVICE_ALL_ACCESS);
}

bool CService::launch(SC_HANDLE service)
{
    const ServiceState state = query(service).state;
    if (state == unknown)
        return false;
    if (state != stopped)
        return fail(ERROR_SERVICE_ALREADY_RUNNING, "CService::Start (%s) -> service already running\n", m_name);
    if (!m_calls.startService(service, 0, nullptr)) {
        const DWORD error = GetLastError();
        return fail(error, "CService::Start (%s) -> can not start (%d)\n", m_name, error);
    }
    if (awaitSettledState(service, kPatience) != running)
        return fail(ERROR_SERVICE_REQUEST_TIMEOUT, "CService::Start (%s) -> start wait timeout\n", m_name);
    trace("CService::Start (%s) -> success\n", m_name);
    return true;
}

bool CService::halt(SC_HANDLE service)
{
    if (!m_calls.requestStop(service)) {
        const DWORD error = GetLastError();
        return fail(error, "CService::Stop (%s) -> can not stop (%d)\n", m_name, error);
    }
    if (awaitSettledState(service, kPatience) != stopped)
        return fail(ERROR_SERVICE_REQUEST_TIMEOUT, "CService::Stop (%s) -> stop wait timeout\n", m_name);
    trace("CService::Stop (%s) -> success\n", m_name);
    return true;
}

ServiceStatus CService::query(SC_HANDLE service)
{
    if (const auto status = m_calls.query(service))
        return *status;
    m_lastError = GetLastError();
    trace("CService::GetRealServiceState -> QueryServiceStatusEx failed (%d)\n", m_lastError);
    return {};
}

ServiceState CService::awaitSettledState(SC_HANDLE service, milliseconds timeout)
{
    const DWORD start = m_calls.getTickCount();
    ServiceStatus status = query(service);
    while (isPending(status.state)) {
        m_calls.pause(std::clamp(status.waitHint / kPollsPerWaitHint, kShortestPause, kLongestPause));
        const ServiceStatus latest = query(service);
        if (latest.state != unknown && m_calls.since(start) > std::max(timeout, kShortestPause)) {
            m_lastError = ERROR_SERVICE_REQUEST_TIMEOUT;
            trace("CService::GetRealServiceState -> QueryServiceStatusEx timed out (%d)\n", m_lastError);
            break;
        }
        status = latest;
    }
    return status.state;
}

} // namespace orlo::win32
