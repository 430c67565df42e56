#include "windows/machine/CDisplayInformation.h"

#include "windows/machine/CDisplaySetting.h"

namespace orlo::win32 {
namespace {

/// Null when the device has no such mode.
P<IDisplaySetting> findSetting(const DISPLAY_DEVICEW& device, DWORD index)
{
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    if (EnumDisplaySettingsW(device.DeviceName, index, &mode) != TRUE)
        return nullptr;
    return newObject<CDisplaySetting>(mode);
}

P<IArray> readSettings(const DISPLAY_DEVICEW& device)
{
    P<IArray> settings = createArray();
    for (DWORD index = 0; const P<IDisplaySetting> setting = findSetting(device, index); ++index)
        settings->add(setting);
    return settings;
}

P<IDisplaySetting> readCurrentSetting(const DISPLAY_DEVICEW& device)
{
    if (P<IDisplaySetting> setting = findSetting(device, ENUM_CURRENT_SETTINGS))
        return setting;
    return newObject<CDisplaySetting>(DEVMODEW{});
}

} // namespace

CDisplayInformation::CDisplayInformation(const DISPLAY_DEVICEW& device)
    : m_name(String(device.DeviceString).trim(U' '))
    , m_settings(readSettings(device))
    , m_currentSetting(readCurrentSetting(device))
{
}

Rect CDisplayInformation::getBounds() const
{
    const auto [x, y] = m_currentSetting->getPosition();
    const auto [width, height] = m_currentSetting->getSize();
    return {x, y, width, height};
}

P<IArray> getDisplays(decltype(&EnumDisplayDevicesW) enumerate)
{
    P<IArray> displays = createArray();
    DISPLAY_DEVICEW device{};
    device.cb = sizeof device;
    for (DWORD index = 0; enumerate(nullptr, index, &device, EDD_GET_DEVICE_INTERFACE_NAME) == TRUE; ++index) {
        if (device.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP)
            displays->add(newObject<CDisplayInformation>(device));
    }
    return displays;
}

} // namespace orlo::win32
