#include "windows/machine/OSDisplayName.h"

#include "core/errors/CException.h"
#include "core/text/FormatText.h"

#include <algorithm>

namespace orlo::win32 {
namespace {

struct Release {
    DWORD major;
    DWORD minor;

    bool operator==(const Release&) const = default;
};

constexpr Release kWindows95{4, 0};
constexpr Release kWindows98{4, 10};
constexpr Release kWindowsME{4, 90};
constexpr Release kWindows2000{5, 0};
constexpr Release kWindowsXP{5, 1};
constexpr Release kServer2003{5, 2};
constexpr Release kWindowsVista{6, 0};
constexpr Release kWindows10{10, 0};

struct Family {
    Release release;
    const char* workstation;
    const char* server;
};

constexpr Family kFamilies[] = {
    {kWindowsVista, "Windows Vista ", "Windows Server 2008 "},
    {{6, 1}, "Windows 7 ", "Windows Server 2008 R2 "},
    {{6, 2}, "Windows 8 ", "Windows Server 2012 "},
    {{6, 3}, "Windows 8.1 ", "Windows Server 2012 R2 "},
    {{6, 4}, "Windows 10 ", "Windows 10 Server "}, // Its previews.
    {kWindows10, "Windows 10 ", "Windows 10 Server "},
};

struct Edition {
    DWORD product;
    const char* name;
};

constexpr Edition kEditions[] = {
    {PRODUCT_ULTIMATE, "Ultimate Edition"},
    {PRODUCT_HOME_BASIC, "Home Basic Edition"},
    {PRODUCT_HOME_PREMIUM, "Home Premium Edition"},
    {PRODUCT_ENTERPRISE, "Enterprise Edition"},
    {PRODUCT_BUSINESS, "Business Edition"},
    {PRODUCT_STANDARD_SERVER, "Standard Edition"},
    {PRODUCT_DATACENTER_SERVER, "Datacenter Edition"},
    {PRODUCT_SMALLBUSINESS_SERVER, "Small Business Server"},
    {PRODUCT_ENTERPRISE_SERVER, "Enterprise Edition"},
    {PRODUCT_STARTER, "Starter Edition"},
    {PRODUCT_DATACENTER_SERVER_CORE, "Datacenter Edition (core installation)"},
    {PRODUCT_STANDARD_SERVER_CORE, "Standard Edition (core installation)"},
    {PRODUCT_ENTERPRISE_SERVER_CORE, "Enterprise Edition (core installation)"},
    {PRODUCT_ENTERPRISE_SERVER_IA64, "Enterprise Edition for Itanium-based Systems"},
    {PRODUCT_WEB_SERVER, "Web Server Edition"},
    {PRODUCT_CLUSTER_SERVER, "Cluster Server Edition"},
    {PRODUCT_SMALLBUSINESS_SERVER_PREMIUM, "Small Business Server Premium Edition"},
    {PRODUCT_STARTER_N, "Starter N Edition"},
    {PRODUCT_PROFESSIONAL, "Professional"},
    {PRODUCT_PROFESSIONAL_N, "Professional N Edition"},
    {PRODUCT_STARTER_E, "Starter E Edition"},
    {PRODUCT_HOME_BASIC_E, "Home Basic E Edition"},
    {PRODUCT_HOME_PREMIUM_E, "Premium E Edition"},
    {PRODUCT_PROFESSIONAL_E, "Professional E Edition"},
    {PRODUCT_ENTERPRISE_E, "Enterprise E Edition"},
    {PRODUCT_ULTIMATE_E, "Ultimate E Edition"},
};

/// All versions 10.x are one release.
Release releaseOf(const OSVERSIONINFOEXW& version)
{
    return version.dwMajorVersion == kWindows10.major ? kWindows10
                                                      : Release{version.dwMajorVersion, version.dwMinorVersion};
}

bool isWorkstation(const OSRecord& system)
{
    return system.version.wProductType == VER_NT_WORKSTATION;
}

/// The name that goes with the first of the suites that the system has.
const char* nameBySuite(const OSRecord& system, std::initializer_list<std::pair<WORD, const char*>> suites,
                        const char* otherwise)
{
    for (const auto& [suite, name] : suites) {
        if (system.version.wSuiteMask & suite)
            return name;
    }
    return otherwise;
}

const char* windows2000Edition(const OSRecord& system)
{
    if (isWorkstation(system))
        return "Professional";
    return nameBySuite(system, {{VER_SUITE_DATACENTER, "Datacenter Server"}, {VER_SUITE_ENTERPRISE, "Advanced Server"}},
                       "Server");
}

const char* server2003Family(const OSRecord& system)
{
    if (system.isServer2003R2)
        return "Windows Server 2003 R2, ";
    const bool isXP = isWorkstation(system) && system.architecture == PROCESSOR_ARCHITECTURE_AMD64;
    return nameBySuite(
        system,
        {{VER_SUITE_STORAGE_SERVER, "Windows Storage Server 2003"}, {VER_SUITE_WH_SERVER, "Windows Home Server"}},
        isXP ? "Windows XP Professional x64 Edition" : "Windows Server 2003, ");
}

const char* server2003Edition(const OSRecord& system)
{
    if (isWorkstation(system))
        return "";
    switch (system.architecture) {
    case PROCESSOR_ARCHITECTURE_IA64:
        return nameBySuite(system,
                           {{VER_SUITE_DATACENTER, "Datacenter Edition for Itanium-based Systems"},
                            {VER_SUITE_ENTERPRISE, "Enterprise Edition for Itanium-based Systems"}},
                           "");
    case PROCESSOR_ARCHITECTURE_AMD64:
        return nameBySuite(
            system,
            {{VER_SUITE_DATACENTER, "Datacenter x64 Edition"}, {VER_SUITE_ENTERPRISE, "Enterprise x64 Edition"}},
            "Standard x64 Edition");
    default:
        return nameBySuite(system,
                           {{VER_SUITE_COMPUTE_SERVER, "Compute Cluster Edition"},
                            {VER_SUITE_DATACENTER, "Datacenter Edition"},
                            {VER_SUITE_ENTERPRISE, "Enterprise Edition"},
                            {VER_SUITE_BLADE, "Web Edition"}},
                           "Standard Edition");
    }
}

String productSinceVista(const OSRecord& system, Release release)
{
    String product;
    if (const auto* family = std::ranges::find(kFamilies, release, &Family::release); family != std::end(kFamilies))
        product += isWorkstation(system) ? family->workstation : family->server;
    if (const auto* edition = std::ranges::find(kEditions, system.product, &Edition::product);
        edition != std::end(kEditions))
        product += edition->name;
    return product;
}

String productName(const OSRecord& system, Release release)
{
    if (release.major == kWindowsVista.major || release == kWindows10)
        return productSinceVista(system, release);
    if (release == kServer2003)
        return String(server2003Family(system)) + server2003Edition(system);
    if (release == kWindowsXP)
        return String("Windows XP ") + nameBySuite(system, {{VER_SUITE_PERSONAL, "Home Edition"}}, "Professional");
    if (release == kWindows2000)
        return String("Windows 2000 ") + windows2000Edition(system);
    if (release == kWindowsME)
        return "Windows ME";
    if (release == kWindows98)
        return "Windows 98";
    return release == kWindows95 ? "Windows 95" : "";
}

const char* bitness(WORD architecture)
{
    if (architecture == PROCESSOR_ARCHITECTURE_AMD64)
        return ", 64-bit";
    return architecture == PROCESSOR_ARCHITECTURE_INTEL ? ", 32-bit" : "";
}

} // namespace

String getOSDisplayName(const OSRecord& system)
{
    const Release release = releaseOf(system.version);
    if (system.version.dwPlatformId == VER_PLATFORM_WIN32_NT && release.major < kWindows2000.major)
        throw CException("Unsupported OS");

    String name = "Microsoft " + productName(system, release);
    if (const String servicePack = system.version.szCSDVersion; !servicePack->isEmpty())
        name = formatText("%s %s", name, servicePack);
    name += formatText(" (build %d)", system.version.dwBuildNumber);
    return release.major >= kWindowsVista.major ? name + bitness(system.architecture) : name;
}

} // namespace orlo::win32
