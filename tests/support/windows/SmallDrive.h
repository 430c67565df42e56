#pragma once

#include "tests/support/windows/TempFolder.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orlo {

/// A file system of the Wine host's own, of a few bytes, mounted and mapped as a drive for as long as the object lives,
/// so that a test meets a disk that really fills. Where the host cannot mount one, as without the right to, or on
/// Windows, there is no drive and `whyMissing` tells why; the test then skips with that reason. A test that makes one
/// belongs to a suite whose name begins with "FullDisk": CTest runs those alone, so that no other test sees the drive
/// come and go, and shows them as skipped when every one of them was.
class SmallDrive {
public:
    explicit SmallDrive(std::uint64_t bytes);
    SmallDrive(const SmallDrive&) = delete;
    SmallDrive& operator=(const SmallDrive&) = delete;
    ~SmallDrive();

    /// Empty where the drive is there.
    const std::string& whyMissing() const { return m_whyMissing; }

    /// The drive's root, as "R:\".
    std::wstring root() const { return {m_letter, L':', L'\\'}; }

private:
    void mount(std::uint64_t bytes);

    const TempFolder m_host; ///< Holds the mount point.
    std::string m_whyMissing;
    wchar_t m_letter = 0;
    std::optional<std::string> m_mapping; ///< The host's link that maps the drive.
};

} // namespace orlo
