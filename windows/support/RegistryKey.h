#pragma once

#include "core/text/String.h"
#include "windows/support/Handles.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orlo::win32 {

/// A registry value as it is stored.
struct RegistryValue {
    /// One of the REG_ constants.
    DWORD type = REG_NONE;
    std::vector<std::uint8_t> data;

    /// The data as UTF-16 text, less its terminator where it has one; null when it is shorter than one code unit.
    String toText() const;
};

/// Reads one registry key. A key that does not exist reads as an empty one; any other failure of the registry is
/// thrown as by throwWin32Error.
class RegistryKey {
public:
    /// Takes over an open key, or none.
    explicit RegistryKey(RegistryKeyHandle handle = {});
    /// Opens `subKey`, a path with backslashes below `parent`; the empty path opens `parent` anew. A path that would
    /// not reach Windows whole (reachesWindowsWhole) names no key.
    RegistryKey(HKEY parent, const String& subKey, REGSAM access = KEY_READ);
    /// The same for reading, but a key that cannot be opened counts as one that does not exist.
    static RegistryKey openIfReadable(HKEY parent, const String& subKey);

    /// Whether the key exists.
    explicit operator bool() const { return static_cast<bool>(m_handle); }
    HKEY get() const { return m_handle.get(); }

    /// Nothing when there is no such value, as for a name that would not reach Windows whole.
    std::optional<RegistryValue> read(const String& name) const;
    /// Null unless the value is a REG_SZ.
    String readString(const String& name) const;
    /// Nothing unless the value is a REG_DWORD.
    std::optional<std::uint32_t> readDword(const String& name) const;

    /// In the registry's order. A failure ends either list early and is not thrown.
    std::vector<String> getValueNames() const;
    std::vector<String> getSubKeyNames() const;

private:
    RegistryKeyHandle m_handle;
};

/// The name of the sub-key at `index`, for a walk that may end early; null behind the last one.
String getRegistrySubKeyName(HKEY key, DWORD index);

} // namespace orlo::win32
