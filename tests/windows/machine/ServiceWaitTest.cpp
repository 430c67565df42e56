#include "tests/windows/machine/FakeServiceManager.h"
#include "windows/machine/CService.h"

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

using Service = FakeServiceManager::Service;
constexpr DWORD kForever = FakeServiceManager::kForever;

P<IWin32Service> serviceA()
{
    return newObject<CService>(L"A", FakeServiceManager::calls());
}

TEST(ServiceWait, PollsAPendingStateAtATenthOfItsHintWithinLimits)
{
    using enum ServiceState;
    const struct {
        Service service;
        bool wait;
        DWORD timeout;
        ServiceState state;
        DWORD elapsed;
        DWORD error;
    } cases[] = {
        {{SERVICE_START_PENDING, kForever}, false, 0, startPending, 0, 0},
        {{SERVICE_PAUSED}, true, 30'000, paused, 0, 0},
        {{SERVICE_START_PENDING, 500}, true, 0, running, 1'000, 0},
        {{SERVICE_STOP_PENDING, 4'000, 30'000}, true, 30'000, stopped, 6'000, 0},
        {{SERVICE_START_PENDING, 1, 900'000}, true, 30'000, running, 10'000, 0},
        {{SERVICE_PAUSE_PENDING, kForever}, true, 2'500, pausePending, 3'000, 1053},
        {{SERVICE_START_PENDING, 3'000}, true, 2'500, startPending, 3'000, 1053},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        FakeServiceManager manager;
        manager.services[L"A"] = test.service;
        const P<IWin32Service> service = serviceA();
        EXPECT_EQ(service->getState(test.wait, test.timeout), test.state);
        EXPECT_EQ(manager.elapsed, test.elapsed);
        EXPECT_EQ(service->getLastError(), test.error);
    }
}

TEST(ServiceWait, StartsAndStopsFromEachStateOrSaysWhyNot)
{
    const auto start = &IWin32Service::Start;
    const auto stop = &IWin32Service::Stop;
    const struct {
        decltype(start) operation;
        Service service;
        const char* failing;
        const wchar_t* controls;
        DWORD error;
        const wchar_t* trace;
    } cases[] = {
        {start, {SERVICE_STOPPED, 5'000}, "", L"start A, ", 0, L"CService::Start (A) -> success\n"},
        {start, {SERVICE_PAUSED, 5'000}, "", L"stop A, start A, ", 0, L"CService::Start (A) -> success\n"},
        {start, {SERVICE_STOP_PENDING, 5'000}, "", L"start A, ", 0, L"CService::Start (A) -> success\n"},
        {start, {SERVICE_RUNNING}, "OpenService for control", L"", 0, L"CService::getState (A) -> Returned: 4\n"},
        {start, {SERVICE_START_PENDING, kForever}, "", L"", 1056, L"CService::Start (A) -> service already running\n"},
        {start, {SERVICE_STOPPED, kForever}, "", L"start A, ", 1053, L"CService::Start (A) -> start wait timeout\n"},
        {start, {SERVICE_STOPPED}, "OpenSCManager", L"", 5, L"CService::Start -> OpenSCManager failed (5)\n"},
        {start, {SERVICE_STOPPED}, "StartService", L"", 5, L"CService::Start (A) -> can not start (5)\n"},
        {start, {SERVICE_PAUSED}, "ControlService", L"", 5, L"CService::Stop (A) -> can not stop (5)\n"},
        {stop, {SERVICE_RUNNING, 5'000}, "", L"stop A, ", 0, L"CService::Stop (A) -> success\n"},
        {stop, {SERVICE_STOPPED}, "OpenService for control", L"", 0, L"CService::getState (A) -> Returned: 1\n"},
        {stop, {SERVICE_RUNNING, kForever}, "", L"stop A, ", 1053, L"CService::Stop (A) -> stop wait timeout\n"},
        {stop, {SERVICE_RUNNING}, "OpenService for control", L"", 5, L"CService::Start -> OpenService failed (5)\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        FakeServiceManager manager;
        manager.services[L"A"] = test.service;
        manager.failing = test.failing;
        const P<IWin32Service> service = serviceA();
        EXPECT_EQ((*service.*test.operation)(), test.error == 0);
        EXPECT_EQ(service->getLastError(), test.error);
        EXPECT_EQ(manager.controls, test.controls);
        EXPECT_EQ(manager.lastTrace, test.trace);
        EXPECT_EQ(manager.openHandles, 0);
    }
}

TEST(ServiceWait, EndsWhenAQueryFailsAndRemembersTheErrorPastASuccess)
{
    FakeServiceManager manager;
    manager.services[L"A"] = {SERVICE_START_PENDING, kForever};
    manager.failing = "QueryServiceStatusEx";
    manager.failFrom = 2'000;
    const P<IWin32Service> service = serviceA();
    EXPECT_EQ(service->getState(true, 1'500), ServiceState::unknown);
    EXPECT_FALSE(service->Start());
    EXPECT_EQ(manager.lastTrace, L"CService::GetRealServiceState -> QueryServiceStatusEx failed (5)\n");

    manager.failing = "";
    EXPECT_EQ(service->isRunning(), IWin32Service::Answer::yes);
    EXPECT_EQ(service->getLastError(), 5u);
}

TEST(ServiceWait, StopsActiveDependentsFirstAndInOrder)
{
    FakeServiceManager manager;
    manager.services = {{L"A", {SERVICE_RUNNING, 0, 0, {L"D", L"C", L"B"}}},
                        {L"B", {SERVICE_RUNNING, 500, 200}},
                        {L"C", {SERVICE_STOPPED}},
                        {L"D", {SERVICE_RUNNING, 12'000, 15'000}}};
    EXPECT_TRUE(serviceA()->Stop());
    EXPECT_EQ(manager.controls, L"stop D, stop B, stop A, ");
    EXPECT_EQ(manager.elapsed, 15'600u);
    EXPECT_EQ(manager.openHandles, 0);
}

TEST(ServiceWait, GivesUpAtADependentThatCannotBeQueried)
{
    FakeServiceManager manager;
    manager.services = {{L"A", {SERVICE_RUNNING, 0, 0, {L"B", L"C"}}},
                        {L"B", {SERVICE_RUNNING, kForever, 100}},
                        {L"C", {SERVICE_RUNNING}}};
    manager.failing = "QueryServiceStatusEx";
    manager.failFrom = 100;
    EXPECT_FALSE(serviceA()->Stop());
    EXPECT_EQ(manager.lastTrace, L"CService::Stop (A) -> can not stop (1051)\n");
    EXPECT_EQ(manager.controls, L"stop B, ");
    EXPECT_EQ(manager.elapsed, 100u);
    EXPECT_EQ(manager.openHandles, 0);
}

TEST(ServiceWait, GivesAllDependentsThirtySecondsWhateverTheyHint)
{
    FakeServiceManager manager;
    manager.services = {{L"A", {SERVICE_RUNNING, 0, 0, {L"B", L"C", L"D"}}},
                        {L"B", {SERVICE_RUNNING, 20'000, 20'000}},
                        {L"C", {SERVICE_RUNNING, kForever, INFINITE}},
                        {L"D", {SERVICE_RUNNING}}};
    const P<IWin32Service> service = serviceA();
    EXPECT_FALSE(service->Stop());
    EXPECT_EQ(service->getLastError(), DWORD{ERROR_DEPENDENT_SERVICES_RUNNING});
    EXPECT_EQ(manager.controls, L"stop B, stop C, ");
    EXPECT_EQ(manager.elapsed, 30'000u);
    EXPECT_EQ(manager.openHandles, 0);
}

} // namespace
} // namespace orlo::win32
