#include "windows/support/RegistryKey.h"

#include "windows/support/WideText.h"
#include "windows/support/Win32Error.h"

#include <cstring>
#include <string>

namespace orlo::win32 {
namespace {

// The registry's own limits, with room for the terminator.
constexpr DWORD kKeyNameCapacity = 256;
constexpr DWORD kValueNameCapacity = 16'384;

/// False for a key or value that does not exist.
bool isFound(LSTATUS status)
{
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
        throwWin32Error(status);
    return status == ERROR_SUCCESS;
}

} // namespace

String RegistryValue::toText() const
{
    std::wstring text(data.size() / sizeof(wchar_t), L'\0');
    if (text.empty())
        return null;
    std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
    if (text.back() == L'\0')
        text.pop_back();
    return fromWideText(text);
}

RegistryKey::RegistryKey(RegistryKeyHandle handle)
    : m_handle(std::move(handle))
{
}

RegistryKey::RegistryKey(HKEY parent, const String& subKey, REGSAM access)
{
    HKEY key = nullptr;
    if (parent && reachesWindowsWhole(subKey)
        && isFound(RegOpenKeyExW(parent, WideText(subKey).get(), 0, access, &key)))
        m_handle.reset(key);
}

RegistryKey RegistryKey::openIfReadable(HKEY parent, const String& subKey)
{
    HKEY key = nullptr;
    const bool isOpen = reachesWindowsWhole(subKey)
        && RegOpenKeyExW(parent, WideText(subKey).get(), 0, KEY_READ, &key) == ERROR_SUCCESS;
    return RegistryKey(RegistryKeyHandle(isOpen ? key : nullptr));
}

std::optional<RegistryValue> RegistryKey::read(const String& name) const
{
    if (!m_handle || !reachesWindowsWhole(name))
        return std::nullopt;
    const WideText wideName(name);
    RegistryValue value;
    // Numbers fit at once. For anything longer the call reports a size, which may be outdated by the next one.
    DWORD size = sizeof(std::uint64_t);
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA) {
        value.data.resize(size);
        status = RegQueryValueExW(get(), wideName.get(), nullptr, &value.type, value.data.data(), &size);
    }
    if (!isFound(status))
        return std::nullopt;
    value.data.resize(size);
    return value;
}

String RegistryKey::readString(const String& name) const
{
    const auto value = read(name);
    return value && value->type == REG_SZ ? value->toText() : String(null);
}

std::optional<std::uint32_t> RegistryKey::readDword(const String& name) const
{
    const auto value = read(name);
    std::uint32_t number = 0;
    if (!value || value->type != REG_DWORD || value->data.size() != sizeof number)
        return std::nullopt;
    std::memcpy(&number, value->data.data(), sizeof number);
    return number;
}

std::vector<String> RegistryKey::getValueNames() const
{
    std::vector<String> names;
    std::vector<wchar_t> name(kValueNameCapacity);
    for (DWORD index = 0;; ++index) {
        DWORD length = kValueNameCapacity;
        if (RegEnumValueW(get(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            return names;
        names.push_back(String::fromWChars(name.data()));
    }
}

std::vector<String> RegistryKey::getSubKeyNames() const
{
    std::vector<String> names;
    for (DWORD index = 0;; ++index) {
        const String name = getRegistrySubKeyName(get(), index);
        if (name->isNull())
            return names;
        names.push_back(name);
    }
}

String getRegistrySubKeyName(HKEY key, DWORD index)
{
    wchar_t name[kKeyNameCapacity + 1];
    DWORD length = std::size(name);
    if (RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return null;
    return String::fromWChars(name);
}

} // namespace orlo::win32
