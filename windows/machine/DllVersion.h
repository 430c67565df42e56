#pragma once

#include "core/text/String.h"

#include <atomic>
#include <cstdint>

namespace orlo::win32 {

/// The major version in the high 16 bits, the minor version in the low ones.
constexpr std::uint32_t packDllVersion(std::uint32_t major, std::uint32_t minor)
{
    return major << 16 | minor;
}

/// Loads the DLL to ask for its version; 0 when it cannot be loaded or does not tell.
std::uint32_t getDllVersion(const String& name);

/// The version of one of the shell's DLLs, read when it is first asked for. Any thread may call.
class ShellDllVersion {
public:
    explicit ShellDllVersion(const String& name)
        : m_name(name)
    {
    }

    /// A DLL that does not tell counts as 4.0, which could not yet.
    std::uint32_t get() const;
    bool isAtLeast(int major, int minor) const { return get() >= packDllVersion(major, minor); }

private:
    static constexpr std::uint32_t kNotRead = 0;

    const String m_name;
    mutable std::atomic<std::uint32_t> m_version = kNotRead;
};

} // namespace orlo::win32
