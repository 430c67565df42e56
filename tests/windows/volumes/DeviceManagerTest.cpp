#include "tests/support/Text.h"
#include "windows/volumes/CDeviceManager.h"
#include "windows/volumes/CVolumeManager.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

/// A device tree behind SetupAPI's own protocol: three volumes, of which the last is drive C, on a disk on a hub.
struct FakeTree {
    static constexpr const wchar_t* kVolumePaths[] = {L"", L"B:", L"C:"};
    static constexpr DEVINST kDriveC = 2;
    static constexpr DEVINST kDisk = 3;
    static constexpr DEVINST kHub = 4;

    std::wstring diskClass = L"diskdrive";
    std::wstring location = L"Port_#0002.Hub_#0001";
    DWORD locationType = REG_SZ;
    int openSets = 0;
} tree;

BOOL fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

HDEVINFO WINAPI getClassDevices(const GUID*, PCWSTR, HWND, DWORD)
{
    ++tree.openSets;
    return &tree;
}

BOOL WINAPI destroyDeviceSet(HDEVINFO)
{
    --tree.openSets;
    return TRUE;
}

BOOL WINAPI enumInterfaces(HDEVINFO, PSP_DEVINFO_DATA, const GUID*, DWORD index, PSP_DEVICE_INTERFACE_DATA found)
{
    found->Reserved = index;
    return found->cbSize == 28 && index < std::size(FakeTree::kVolumePaths);
}

BOOL WINAPI getInterfaceDetail(HDEVINFO, PSP_DEVICE_INTERFACE_DATA found, PSP_DEVICE_INTERFACE_DETAIL_DATA_W detail,
                               DWORD size, PDWORD required, PSP_DEVINFO_DATA device)
{
    const std::wstring path = FakeTree::kVolumePaths[found->Reserved];
    const DWORD pathSize = (path.size() + 1) * sizeof(wchar_t);
    if (required)
        *required = sizeof(DWORD) + pathSize;
    if (size < sizeof(DWORD) + pathSize)
        return fail(ERROR_INSUFFICIENT_BUFFER);
    if (detail->cbSize != 6 || device->cbSize != 28)
        return fail(ERROR_INVALID_USER_BUFFER);
    std::memcpy(reinterpret_cast<std::byte*>(detail) + sizeof(DWORD), path.c_str(), pathSize);
    device->DevInst = found->Reserved;
    return TRUE;
}

BOOL WINAPI openDevice(HDEVINFO, PCWSTR id, HWND, DWORD, PSP_DEVINFO_DATA device)
{
    device->DevInst = std::stoul(id);
    return device->cbSize == 28;
}

/// Its texts have no terminator.
BOOL WINAPI getRegistryProperty(HDEVINFO, PSP_DEVINFO_DATA device, DWORD property, PDWORD type, PBYTE data, DWORD size,
                                PDWORD required)
{
    const bool isClass = device->DevInst == FakeTree::kDisk && property == SPDRP_CLASS;
    if (!isClass && (device->DevInst != FakeTree::kHub || property != SPDRP_LOCATION_INFORMATION))
        return fail(ERROR_INVALID_DATA);
    const std::wstring& text = isClass ? tree.diskClass : tree.location;
    *type = isClass ? REG_SZ : tree.locationType;
    if (required)
        *required = text.size() * sizeof(wchar_t);
    if (size < text.size() * sizeof(wchar_t))
        return fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(data, text.data(), text.size() * sizeof(wchar_t));
    return TRUE;
}

CONFIGRET WINAPI getParent(PDEVINST parent, DEVINST node, ULONG)
{
    *parent = node + 1;
    return node == FakeTree::kDriveC || node == FakeTree::kDisk ? CR_SUCCESS : CR_NO_SUCH_DEVNODE;
}

CONFIGRET WINAPI getDeviceIdSize(PULONG length, DEVINST, ULONG)
{
    *length = 1;
    return CR_SUCCESS;
}

CONFIGRET WINAPI getDeviceId(DEVINST node, PWCHAR id, ULONG capacity, ULONG)
{
    if (capacity < 2)
        return CR_BUFFER_SMALL;
    std::wcscpy(id, std::to_wstring(node).c_str());
    return CR_SUCCESS;
}

class DeviceManager : public testing::Test {
protected:
    DeviceManager() { tree = {}; }
    ~DeviceManager() override { EXPECT_EQ(tree.openSets, 0); }

    String locationOf(const String& volumeName) const
    {
        return findVolumeLocation(*newObject<CDeviceManager>(kVolumeInterfaceClass, functions), volumeName);
    }

    DeviceFunctions functions = {getClassDevices, destroyDeviceSet,    enumInterfaces, getInterfaceDetail,
                                 openDevice,      getRegistryProperty, getParent,      getDeviceIdSize,
                                 getDeviceId,     getParent,           getParent};
    const String driveC = newObject<CVolumeManager>()->getVolumeNameForMountPoint(L"C:");
};

TEST_F(DeviceManager, ClimbsFromAVolumeToWhereItsDiskIsPluggedIn)
{
    EXPECT_EQ(locationOf(driveC), L"Port_#0002.Hub_#0001");
    EXPECT_EQ(locationOf(driveC.toLower()), L"");
}

TEST_F(DeviceManager, KnowsNoLocationOfOtherDevicesOrFromUselessProperties)
{
    for (const FakeTree& variant :
         {FakeTree{.diskClass = L"CDROM"}, FakeTree{.location = L"001"}, FakeTree{.locationType = REG_MULTI_SZ}}) {
        tree = variant;
        EXPECT_EQ(locationOf(driveC), L"");
    }
}

TEST_F(DeviceManager, FindsNothingWhenAFunctionIsMissing)
{
    functions.getSibling = nullptr;
    EXPECT_EQ(locationOf(driveC), L"");
}

TEST_F(DeviceManager, BindsAllFunctionsOfTheSystem)
{
    functions = DeviceFunctions::ofSystem();
    EXPECT_TRUE(functions.isComplete());
    EXPECT_EQ(locationOf(L"\\\\?\\Volume{no such volume}\\"), L"");
}

} // namespace
} // namespace orlo::win32
