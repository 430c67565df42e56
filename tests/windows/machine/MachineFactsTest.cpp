#include "core/errors/CError.h"
#include "core/object/Cast.h"
#include "core/text/FormatText.h"
#include "data/values/COSVersionInfo.h"
#include "tests/support/Errors.h"
#include "tests/support/Text.h"
#include "windows/machine/DllVersion.h"
#include "windows/machine/DpiAwareness.h"
#include "windows/machine/Hardware.h"
#include "windows/machine/Identity.h"
#include "windows/support/EntryPoint.h"
#include "windows/support/Handles.h"
#include "windows/support/Win32Error.h"
#include "windows/system/IWin32System.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

namespace orlo::win32 {
namespace {

IWin32System& system()
{
    return *castOrThrow<IWin32System>(getSystem());
}

String localeName(LCID locale)
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    LCIDToLocaleName(locale, name, LOCALE_NAME_MAX_LENGTH, 0);
    return name;
}

TEST(MachineFacts, GivesTheTrueVersionWithTheBuildAsItsFourthNumber)
{
    DWORD major = 0, minor = 0, build = 0;
    findEntryPoint<void WINAPI(DWORD*, DWORD*, DWORD*)>(L"ntdll.dll", "RtlGetNtVersionNumbers")(&major, &minor, &build);

    const COSVersionInfo version = system().getOSVersion();
    EXPECT_EQ(version.toString(), formatText("%d.%d.0.%d", major, minor, LOWORD(build)));
    EXPECT_TRUE(version.name->startsWithAt("Microsoft Windows "));
    EXPECT_NE(version.name->find(*formatText(" (build %d), ", LOWORD(build))), StringPos::npos);
}

TEST(MachineFacts, TestsTheVersionThatWindowsReports)
{
    const DWORD reported = GetVersion();
    const int version = LOBYTE(reported) << 8 | HIBYTE(LOWORD(reported));
    ASSERT_GE(version, _WIN32_WINNT_VISTA);

    EXPECT_TRUE(system().isWindowsNT() && system().isWindows98Or2000OrLater() && system().isWindowsMEOr2000OrLater());
    EXPECT_TRUE(system().isWindows2000OrLater() && system().isWindowsXPOrLater() && system().isWindowsVistaOrLater());
    EXPECT_FALSE(system().isWindowsXPFamily());
    EXPECT_EQ(system().isWindows7OrLater(), version >= _WIN32_WINNT_WIN7);
    EXPECT_EQ(system().isWindows8OrLater(), version >= _WIN32_WINNT_WIN8);
}

TEST(MachineFacts, ReadsTheVersionsOfTheShellDlls)
{
    const struct {
        const wchar_t* name;
        std::uint32_t (IWin32System::*get)() const;
        bool (IWin32System::*isAtLeast)(int, int) const;
    } dlls[] = {
        {L"shell32.dll", &IWin32System::getShell32Version, &IWin32System::isShell32VersionAtLeast},
        {L"shlwapi.dll", &IWin32System::getShlwapiVersion, &IWin32System::isShlwapiVersionAtLeast},
        {L"comctl32.dll", &IWin32System::getComCtl32Version, &IWin32System::isComCtl32VersionAtLeast},
    };
    for (const auto& [name, get, isAtLeast] : dlls) {
        SCOPED_TRACE(utf8(name));
        const ModuleHandle dll(LoadLibraryW(name));
        DLLVERSIONINFO info{sizeof info, 0, 0, 0, 0};
        ASSERT_EQ(findEntryPoint<HRESULT WINAPI(DLLVERSIONINFO*)>(dll.get(), "DllGetVersion")(&info), S_OK);
        const int major = info.dwMajorVersion;
        const int minor = info.dwMinorVersion;

        EXPECT_EQ((system().*get)(), info.dwMajorVersion * 0x10000 + info.dwMinorVersion);
        EXPECT_TRUE((system().*isAtLeast)(major, minor));
        EXPECT_TRUE((system().*isAtLeast)(major - 1, minor + 1));
        EXPECT_FALSE((system().*isAtLeast)(major, minor + 1));
    }
}

TEST(MachineFacts, CountsAShellDllThatDoesNotTellAsVersionFour)
{
    EXPECT_EQ(system().getDllVersion(L"kernel32.dll"), 0u);
    EXPECT_EQ(system().getDllVersion(L"no such.dll"), 0u);
    EXPECT_EQ(ShellDllVersion(L"kernel32.dll").get(), 0x40000u);
}

TEST(MachineFacts, NamesTheLocalesTheComputerAndTheUser)
{
    EXPECT_EQ(system().getUserLanguage(), localeName(LOCALE_USER_DEFAULT));
    EXPECT_EQ(system().getSystemLanguage(), localeName(LOCALE_SYSTEM_DEFAULT));

    wchar_t computer[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    ASSERT_TRUE(GetComputerNameExW(ComputerNameNetBIOS, computer, &size));
    EXPECT_EQ(system().getComputerName(), computer);

    wchar_t user[MAX_PATH] = {};
    size = MAX_PATH;
    ASSERT_TRUE(GetUserNameW(user, &size));
    EXPECT_EQ(getPlainUserName(), user);
    EXPECT_TRUE(system().getUserName()->endsWith(*("\\" + String(user)))) << utf8(system().getUserName());
}

TEST(MachineFacts, CountsMemoryAndProcessorsAsWindowsDoes)
{
    MEMORYSTATUSEX expected{};
    expected.dwLength = sizeof expected;
    ASSERT_TRUE(GlobalMemoryStatusEx(&expected));

    const MemoryStatus memory = system().getMemoryStatus();
    EXPECT_EQ(memory.totalVirtual, expected.ullTotalVirtual);
    EXPECT_EQ(memory.totalPhysical, expected.ullTotalPhys);
    EXPECT_TRUE(memory.availableVirtual > 0 && memory.availableVirtual <= memory.totalVirtual);
    // Free memory changes by the moment, and under the emulator it can exceed a total that was cut to 32 bits.
    EXPECT_NEAR(memory.availablePhysical, expected.ullAvailPhys, expected.ullAvailPhys / 2);
    SYSTEM_INFO machine{};
    GetNativeSystemInfo(&machine);
    EXPECT_EQ(system().getProcessorCount(), machine.dwNumberOfProcessors);
}

TEST(MachineFacts, WantsADigitiserThatIsReadyAndTakesTouch)
{
    for (const int flags : {0x81, 0xC0})
        EXPECT_TRUE(isTouchDigitizer(flags)) << flags;
    for (const int flags : {0x00, 0x41, 0x80, 0x8E})
        EXPECT_FALSE(isTouchDigitizer(flags)) << flags;
    // Only a machine without any digitiser has an answer that needs no rule to tell.
    if (GetSystemMetrics(SM_DIGITIZER) == 0) {
        EXPECT_FALSE(system().hasTouchInput());
    }
}

TEST(MachineFacts, TranslatesTheExecutionState)
{
    using enum ExecutionStateFlags;
    const std::pair<ExecutionStateFlags, EXECUTION_STATE> cases[] = {
        {continuous | displayRequired, ES_CONTINUOUS | ES_DISPLAY_REQUIRED},
        {continuous | systemRequired, ES_CONTINUOUS | ES_SYSTEM_REQUIRED},
        {continuous | ExecutionStateFlags{1}, ES_CONTINUOUS},
    };
    for (const auto& [flags, expected] : cases) {
        EXPECT_TRUE(system().setExecutionState(flags));
        EXPECT_EQ(SetThreadExecutionState(ES_CONTINUOUS), expected);
    }
}

TEST(MachineFacts, KnowsTheDpiAwarenessOfTheProcess)
{
    EXPECT_EQ(system().getProcessDPIAwareness(), GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()));
    EXPECT_EQ(system().isProcessDPIAware(), IsProcessDPIAware() != FALSE);
}

TEST(MachineFacts, FallsBackWhenWindowsDoesNotTellTheDpiAwareness)
{
    EXPECT_EQ(getProcessDPIAwareness(std::nullopt), 1);
    EXPECT_EQ(getProcessDPIAwareness(DpiAnswer{S_OK, 2}), 2);
    EXPECT_EQ(getProcessDPIAwareness(DpiAnswer{E_ACCESSDENIED}), 0);
    EXPECT_EQ(descriptionOf<CError>([] {
                  getProcessDPIAwareness(DpiAnswer{E_INVALIDARG, 0, ERROR_INVALID_HANDLE});
              }),
              systemErrorText(ERROR_INVALID_HANDLE));

    const bool isAware = IsProcessDPIAware();
    const int contrary = isAware ? 0 : 2;
    EXPECT_EQ(isDpiAware(DpiAnswer{S_OK, contrary}), !isAware);
    EXPECT_EQ(isDpiAware(DpiAnswer{E_ACCESSDENIED, contrary}), isAware);
    EXPECT_EQ(isDpiAware(std::nullopt), isAware);
}

} // namespace
} // namespace orlo::win32
