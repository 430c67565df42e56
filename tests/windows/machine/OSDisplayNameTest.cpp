#include "core/errors/CException.h"
#include "tests/support/Errors.h"
#include "windows/machine/OSDisplayName.h"

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

constexpr WORD kX86 = 0;
constexpr WORD kItanium = 6;
constexpr WORD kX64 = 9;
constexpr WORD kArm64 = 12;

enum Kind : BYTE { windows9x, workstation, domainController, server };

OSRecord record(DWORD major, DWORD minor, Kind kind, WORD architecture = kX86, WORD suites = 0, DWORD product = 0)
{
    OSRecord system{.architecture = architecture, .product = product};
    system.version.dwMajorVersion = major;
    system.version.dwMinorVersion = minor;
    system.version.dwBuildNumber = 7;
    system.version.dwPlatformId = kind == windows9x ? VER_PLATFORM_WIN32_WINDOWS : VER_PLATFORM_WIN32_NT;
    system.version.wProductType = kind;
    system.version.wSuiteMask = suites;
    return system;
}

TEST(OSDisplayName, NamesEachFamilyAndEdition)
{
    const std::pair<OSRecord, const char*> cases[] = {
        {record(4, 0, windows9x), "Windows 95 (build 7)"},
        {record(4, 10, windows9x), "Windows 98 (build 7)"},
        {record(4, 90, windows9x), "Windows ME (build 7)"},
        {record(5, 0, workstation), "Windows 2000 Professional (build 7)"},
        {record(5, 0, server, kX86, 0x82), "Windows 2000 Datacenter Server (build 7)"},
        {record(5, 0, server, kX86, 0x2), "Windows 2000 Advanced Server (build 7)"},
        {record(5, 0, domainController), "Windows 2000 Server (build 7)"},
        {record(5, 1, workstation, kX86, 0x200), "Windows XP Home Edition (build 7)"},
        {record(5, 1, workstation), "Windows XP Professional (build 7)"},
        {record(5, 2, workstation, kX64), "Windows XP Professional x64 Edition (build 7)"},
        {record(5, 2, server), "Windows Server 2003, Standard Edition (build 7)"},
        {record(5, 2, server, kX86, 0x4082), "Windows Server 2003, Compute Cluster Edition (build 7)"},
        {record(5, 2, server, kX86, 0x400), "Windows Server 2003, Web Edition (build 7)"},
        {record(5, 2, server, kX64, 0x82), "Windows Server 2003, Datacenter x64 Edition (build 7)"},
        {record(5, 2, server, kItanium, 0x2),
         "Windows Server 2003, Enterprise Edition for Itanium-based Systems (build 7)"},
        {record(5, 2, server, kItanium, 0xA000), "Windows Storage Server 2003 (build 7)"},
        {record(5, 2, server, kItanium, 0x8000), "Windows Home Server (build 7)"},
        {record(6, 0, workstation, kX86, 0, 3), "Windows Vista Home Premium Edition (build 7), 32-bit"},
        {record(6, 0, server, kItanium, 0, 15),
         "Windows Server 2008 Enterprise Edition for Itanium-based Systems (build 7)"},
        {record(6, 1, server, kX64, 0, 13),
         "Windows Server 2008 R2 Standard Edition (core installation) (build 7), 64-bit"},
        {record(6, 2, workstation, kX86, 0, 4), "Windows 8 Enterprise Edition (build 7), 32-bit"},
        {record(6, 2, server, kX64, 0, 10), "Windows Server 2012 Enterprise Edition (build 7), 64-bit"},
        {record(6, 3, workstation, kX64, 0, 49), "Windows 8.1 Professional N Edition (build 7), 64-bit"},
        {record(6, 3, server, kX64, 0, 8), "Windows Server 2012 R2 Datacenter Edition (build 7), 64-bit"},
        {record(6, 4, workstation, kArm64, 0, 48), "Windows 10 Professional (build 7)"},
        {record(6, 5, workstation, kX86, 0, 68), "Premium E Edition (build 7), 32-bit"},
        {record(10, 0, workstation, kX64, 0, 101), "Windows 10  (build 7), 64-bit"},
        {record(10, 3, server, kX64, 0, 7), "Windows 10 Server Standard Edition (build 7), 64-bit"},
        {record(11, 0, workstation, kX64, 0, 48), " (build 7), 64-bit"},
    };
    for (const auto& [system, name] : cases)
        EXPECT_EQ(getOSDisplayName(system), String("Microsoft ") + name);
}

TEST(OSDisplayName, ShowsTheServicePackAndTheSecondRelease)
{
    OSRecord seven = record(6, 1, workstation, kX64, 0, 48);
    seven.version.dwBuildNumber = 7601;
    lstrcpyW(seven.version.szCSDVersion, L"Service Pack 1");
    EXPECT_EQ(getOSDisplayName(seven), "Microsoft Windows 7 Professional Service Pack 1 (build 7601), 64-bit");

    OSRecord r2 = record(5, 2, server, kX64, 0x2000);
    r2.isServer2003R2 = true;
    EXPECT_EQ(getOSDisplayName(r2), "Microsoft Windows Server 2003 R2, Standard x64 Edition (build 7)");
}

TEST(OSDisplayName, RejectsNT4)
{
    EXPECT_EQ(descriptionOf<CException>([] { getOSDisplayName(record(4, 0, workstation)); }), "Unsupported OS");
}

} // namespace
} // namespace orlo::win32
