#include "core/object/Cast.h"
#include "tests/support/Text.h"
#include "windows/machine/CDisplayInformation.h"
#include "windows/machine/CDisplaySetting.h"
#include "windows/system/ISystem.h"

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

const IDisplayInformation& displayAt(const P<IArray>& displays, int index)
{
    return *castOrThrow<IDisplayInformation>(displays->get(index));
}

TEST(Displays, BeginWithThePrimaryOneAndAllItsModes)
{
    const P<IArray> displays = getSystem()->getDisplays();
    ASSERT_EQ(displays->getCount(), GetSystemMetrics(SM_CMONITORS));
    const IDisplayInformation& primary = displayAt(displays, 0);
    EXPECT_EQ(primary.getBounds(), (Rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));

    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    int count = 0;
    for (; EnumDisplaySettingsW(nullptr, count, &mode); ++count) {
        const auto* setting = castOrThrow<IDisplaySetting>(primary.getSettings()->get(count));
        EXPECT_EQ(setting->getSize(), (Size{static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight)}));
        EXPECT_EQ(setting->getBitsPerPixel(), static_cast<int>(mode.dmBitsPerPel));
        EXPECT_EQ(setting->getFrequency(), static_cast<int>(mode.dmDisplayFrequency));
    }
    EXPECT_GT(count, 0);
    EXPECT_EQ(primary.getSettings()->getCount(), count);
}

BOOL WINAPI enumerateThreeDevices(const wchar_t*, DWORD index, DISPLAY_DEVICEW* device, DWORD)
{
    lstrcpyW(device->DeviceName, L"no such device");
    wsprintfW(device->DeviceString, L"  Adapter %d ", index);
    device->StateFlags = index == 1 ? DISPLAY_DEVICE_MIRRORING_DRIVER : DISPLAY_DEVICE_ATTACHED_TO_DESKTOP;
    return index < 3;
}

TEST(Displays, LeaveOutDetachedDevicesAndZeroAnUnknownMode)
{
    const P<IArray> displays = getDisplays(enumerateThreeDevices);
    ASSERT_EQ(displays->getCount(), 2);
    const IDisplayInformation& last = displayAt(displays, 1);
    EXPECT_EQ(last.getName(), "Adapter 2");
    EXPECT_EQ(last.getBounds(), Rect());
    EXPECT_EQ(last.getCurrentSetting()->getFrequency(), 0);
    EXPECT_TRUE(last.getSettings()->isEmpty());
}

TEST(Displays, SettingTakesEachFieldOfTheMode)
{
    DEVMODEW mode{};
    mode.dmPelsWidth = 1920;
    mode.dmPelsHeight = 1080;
    mode.dmPosition = {-1920, 40};
    mode.dmDisplayFrequency = 75;
    mode.dmBitsPerPel = 32;
    mode.dmLogPixels = 120;

    const P<IDisplaySetting> setting = newObject<CDisplaySetting>(mode);
    EXPECT_EQ(setting->getSize(), (Size{1920, 1080}));
    EXPECT_EQ(setting->getPosition(), (Point{-1920, 40}));
    EXPECT_EQ(setting->getFrequency(), 75);
    EXPECT_EQ(setting->getBitsPerPixel(), 32);
    EXPECT_EQ(setting->getLogPixels(), 120);
}

} // namespace
} // namespace orlo::win32
