#include "windows/machine/CService.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

using Answer = IWin32Service::Answer;

/// Registers the program beside this one as a service, for as long as it lives.
class InstalledService {
public:
    InstalledService()
    {
        wchar_t self[MAX_PATH];
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        const auto command = L'"' + std::filesystem::path(self).replace_filename("idle_service.exe").wstring() + L'"';
        m_service.reset(CreateServiceW(m_manager.get(), name.c_str(), name.c_str(), SERVICE_ALL_ACCESS,
                                       SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_IGNORE,
                                       command.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr));
    }

    ~InstalledService()
    {
        SERVICE_STATUS status;
        ControlService(m_service.get(), SERVICE_CONTROL_STOP, &status);
        DeleteService(m_service.get());
    }

    /// 0 when the service could not be registered.
    DWORD state() const
    {
        SERVICE_STATUS status{};
        QueryServiceStatus(m_service.get(), &status);
        return status.dwCurrentState;
    }

    const std::wstring name = L"OrloIdleService" + std::to_wstring(GetTickCount());

private:
    ServiceHandle m_manager{OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS), CloseServiceHandle};
    ServiceHandle m_service{nullptr, CloseServiceHandle};
};

TEST(Service, StartsAndStopsARealService)
{
    const InstalledService installed;
    ASSERT_EQ(installed.state(), DWORD{SERVICE_STOPPED});
    const P<IWin32Service> service = newObject<CService>(installed.name.c_str());
    EXPECT_EQ(service->getState(true, 0), ServiceState::stopped);
    EXPECT_EQ(service->isRunning(), Answer::no);
    EXPECT_EQ(service->isStopped(), Answer::yes);

    EXPECT_TRUE(service->Start());
    EXPECT_EQ(installed.state(), DWORD{SERVICE_RUNNING});
    EXPECT_EQ(service->isRunning(), Answer::yes);
    EXPECT_EQ(service->isStopped(), Answer::no);

    EXPECT_TRUE(service->Stop());
    EXPECT_EQ(installed.state(), DWORD{SERVICE_STOPPED});
    EXPECT_EQ(service->getLastError(), 0u);
}

TEST(Service, HasNoAnswerForAnUnknownName)
{
    const P<IWin32Service> service = newObject<CService>(L"OrloNoSuchService");
    EXPECT_EQ(service->getState(false, 0), ServiceState::unknown);
    EXPECT_EQ(service->getLastError(), 1060u);
    EXPECT_EQ(service->isRunning(), Answer::unknown);
    EXPECT_EQ(service->isStopped(), Answer::unknown);
    EXPECT_FALSE(service->Start());
    EXPECT_FALSE(service->Stop());
    EXPECT_EQ(service->getLastError(), 1060u);
}

} // namespace
} // namespace orlo::win32
