#pragma once

#include "core/object/CObject.h"
#include "windows/machine/IDisplaySetting.h"

#include <windows.h>

namespace orlo::win32 {

/// The fields of a DEVMODEW that describe a display.
class CDisplaySetting final : public CObject, public virtual IDisplaySetting {
public:
    explicit CDisplaySetting(const DEVMODEW& mode)
        : m_size{static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight)}
        , m_position{mode.dmPosition.x, mode.dmPosition.y}
        , m_frequency(static_cast<int>(mode.dmDisplayFrequency))
        , m_bitsPerPixel(static_cast<int>(mode.dmBitsPerPel))
        , m_logPixels(mode.dmLogPixels)
    {
    }

    Size getSize() const override { return m_size; }
    Point getPosition() const override { return m_position; }
    int getFrequency() const override { return m_frequency; }
    int getBitsPerPixel() const override { return m_bitsPerPixel; }
    int getLogPixels() const override { return m_logPixels; }

private:
    const Size m_size;
    const Point m_position;
    const int m_frequency;
    const int m_bitsPerPixel;
    const int m_logPixels;
};

} // namespace orlo::win32
