#pragma once

#include "core/containers/IArray.h"
#include "core/object/CObject.h"
#include "core/text/String.h"
#include "windows/machine/IDisplayInformation.h"

#include <windows.h>

namespace orlo::win32 {

/// Reads all the modes of a display device when it is made.
class CDisplayInformation final : public CObject, public virtual IDisplayInformation {
public:
    explicit CDisplayInformation(const DISPLAY_DEVICEW& device);

    String getName() const override { return m_name; }
    Rect getBounds() const override;
    P<IDisplaySetting> getCurrentSetting() const override { return m_currentSetting; }
    P<IArray> getSettings() const override { return m_settings; }

private:
    const String m_name;
    const P<IArray> m_settings;
    const P<IDisplaySetting> m_currentSetting;
};

/// An IDisplayInformation for each device that is attached to the desktop.
P<IArray> getDisplays(decltype(&EnumDisplayDevicesW) enumerate = EnumDisplayDevicesW);

} // namespace orlo::win32
