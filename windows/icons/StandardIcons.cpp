#include "windows/icons/StandardIcons.h"

#include <iterator>

namespace orlo::win32 {
namespace {

struct StandardIcon {
    const wchar_t* classic;
    /// From Windows 6.0 on; null where the classic icon still serves.
    const wchar_t* modern = nullptr;
};

/// In the order of StandardIconId.
constexpr StandardIcon kStandardIcons[] = {
    {L"winresicon:shell32.dll,-1"},
    {L"winresicon:shell32.dll,-2", L"winresicon:imageres.dll,-2"},
    {L"winresicon:shell32.dll,-3", L"winresicon:imageres.dll,-15"},
    {L"winresicon:shell32.dll,-4", L"winresicon:imageres.dll,-5"},
    {L"winresicon:shell32.dll,-5", L"winresicon:imageres.dll,-4"},
    {L"winresicon:shell32.dll,-18", L"winresicon:imageres.dll,-25"},
    {L"winresicon:shell32.dll,-236", L"winresicon:imageres.dll,-113"},
    {L"winresicon:shell32.dll,-44", L"winresicon:imageres.dll,-1024"},
    {L"winresicon:shell32.dll,-242"},
    {L"winresicon:shell32.dll,-299"},
    {L"winresicon:shell32.dll,-302", L"winresicon:imageres.dll,-61"},
    {L"winresicon:shell32.dll,-319"},
    {L"winresicon:explorer.exe,-101"},
};

constexpr StandardIcon kFallbackIcon = {L"winresicon:shell32,-1"};
constexpr int kFirstModernVersion = 6;

} // namespace

const wchar_t* getStandardIconText(StandardIconId id, const WindowsVersion& version)
{
    const auto index = static_cast<std::size_t>(id);
    const StandardIcon& icon = index < std::size(kStandardIcons) ? kStandardIcons[index] : kFallbackIcon;
    return icon.modern && version.isAtLeast(kFirstModernVersion, 0) ? icon.modern : icon.classic;
}

} // namespace orlo::win32
