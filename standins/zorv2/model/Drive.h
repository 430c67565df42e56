#pragma once

#include "standins/zorv2/model/Medium.h"

#include <memory>
#include <mutex>
#include <string>

namespace zorv2 {

/// A drive with its tray. Any thread may use it.
class Drive {
public:
    explicit Drive(std::wstring path)
        : m_path(std::move(path))
    {
    }

    const std::wstring& path() const { return m_path; }

    /// The disc that can be read now: null if there is none or the tray is open.
    std::shared_ptr<const Medium> medium() const;

    /// Closes the tray on the disc that the items describe; without items, on none. Throws Failure.
    void load(std::wstring_view items);
    void openTray();
    void closeTray();

private:
    const std::wstring m_path;
    mutable std::mutex m_mutex;
    std::shared_ptr<const Medium> m_medium;
    bool m_isTrayOpen = false;
};

/// A disc that was found in a drive, and may have left it since.
class Disc {
public:
    /// Throws Failure if the drive holds no disc.
    explicit Disc(std::shared_ptr<const Drive> drive);

    /// Throws Failure once the disc has left the drive.
    void requirePresence() const;
    /// Throws Failure once the disc has left the drive.
    const Medium& medium() const;

private:
    std::shared_ptr<const Drive> m_drive;
    std::shared_ptr<const Medium> m_medium;
};

} // namespace zorv2
