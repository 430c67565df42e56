#include "windows/registry/RegistryKeyPath.h"

#include "windows/support/EntryPoint.h"
#include "windows/support/Handles.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace orlo::win32 {
namespace {

/// NtQueryKey's KeyNameInformation, whose record is a byte count followed by the name.
constexpr int kKeyNameInformation = 3;
constexpr LONG kStatusSuccess = 0;

using QueryKey = LONG WINAPI(HANDLE key, int infoClass, void* info, ULONG size, ULONG* sizeNeeded);

} // namespace

String getRegistryKeyPath(HKEY key)
{
    static QueryKey* const queryKey = findEntryPoint<QueryKey>(L"ntdll.dll", "NtQueryKey");
    if (!queryKey || !key)
        return null;
    // A predefined key such as HKEY_CURRENT_USER is no handle of the system's, and opening it by the empty path gives
    // it back; only creating by that path gives a handle of its own.
    HKEY opened = nullptr;
    if (RegCreateKeyExW(key, L"", 0, nullptr, 0, KEY_QUERY_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
        return null;
    const RegistryKeyHandle own(opened);

    ULONG size = 0;
    queryKey(own.get(), kKeyNameInformation, nullptr, 0, &size);
    std::vector<std::uint8_t> record(size + sizeof(ULONG));
    if (queryKey(own.get(), kKeyNameInformation, record.data(), static_cast<ULONG>(record.size()), &size)
        != kStatusSuccess)
        return null;

    ULONG nameBytes = 0;
    std::memcpy(&nameBytes, record.data(), sizeof nameBytes);
    const ULONG available = static_cast<ULONG>(record.size() - sizeof(ULONG));
    const auto* name = reinterpret_cast<const wchar_t*>(record.data() + sizeof(ULONG));
    return String::fromWChars(name, static_cast<int>(std::min(nameBytes, available) / sizeof(wchar_t)));
}

bool isRegistryPathWithin(const String& path, const String& ancestor)
{
    if (!path->startsWithAtNoCase(*ancestor))
        return false;
    return path->getLength() == ancestor->getLength() || path->charAtChecked(ancestor->getLength()) == U'\\';
}

bool isRegistryLoop(const String& path, const std::vector<String>& copying, const String& target)
{
    const auto isHeld = [&](const String& key) { return !key->isNull() && isRegistryPathWithin(key, path); };
    return !path->isNull() && (std::ranges::any_of(copying, isHeld) || isHeld(target));
}

} // namespace orlo::win32
