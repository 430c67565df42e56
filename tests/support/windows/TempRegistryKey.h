#pragma once

#include <string>
#include <utility>

#include <windows.h>

#include <shlwapi.h>

namespace orlo {

/// A registry key for a test to fill, deleted afterwards with all it holds. It works on Windows' functions alone.
class TempRegistryKey {
public:
    TempRegistryKey(HKEY root, std::wstring path)
        : m_root(root)
        , m_path(std::move(path))
    {
    }
    TempRegistryKey(const TempRegistryKey&) = delete;
    TempRegistryKey& operator=(const TempRegistryKey&) = delete;
    ~TempRegistryKey() { SHDeleteKeyW(m_root, m_path.c_str()); }

    const wchar_t* path() const { return m_path.c_str(); }

    /// These make the keys on the way. The empty `subKey` is this key, the empty `name` its default value.
    void set(const std::wstring& subKey, const wchar_t* name, DWORD type, const void* data, DWORD size) const
    {
        SHSetValueW(m_root, (subKey.empty() ? m_path : m_path + L'\\' + subKey).c_str(), name, type, data, size);
    }
    void setText(const std::wstring& subKey, const wchar_t* name, const std::wstring& text) const
    {
        set(subKey, name, REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    }

private:
    HKEY m_root;
    std::wstring m_path;
};

} // namespace orlo
