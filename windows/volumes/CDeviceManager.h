#pragma once

#include "core/object/CObject.h"
#include "core/text/String.h"

#include <windows.h>

#include <cfgmgr32.h>
#include <setupapi.h>

namespace orlo {
class IMemoryBlock;
}

namespace orlo::win32 {

/// GUID_DEVINTERFACE_VOLUME, which no import library of ours defines.
inline constexpr GUID kVolumeInterfaceClass = {
    0x53F5630D, 0xB6BF, 0x11D0, {0x94, 0xF2, 0x00, 0xA0, 0xC9, 0x1E, 0xFB, 0x8B}};

/// The functions of SetupAPI and the configuration manager; a missing one is null.
struct DeviceFunctions {
    decltype(&SetupDiGetClassDevsW) getClassDevices = nullptr;
    decltype(&SetupDiDestroyDeviceInfoList) destroyDeviceSet = nullptr;
    decltype(&SetupDiEnumDeviceInterfaces) enumInterfaces = nullptr;
    decltype(&SetupDiGetDeviceInterfaceDetailW) getInterfaceDetail = nullptr;
    decltype(&SetupDiOpenDeviceInfoW) openDevice = nullptr;
    decltype(&SetupDiGetDeviceRegistryPropertyW) getRegistryProperty = nullptr;
    decltype(&CM_Get_Parent) getParent = nullptr;
    decltype(&CM_Get_Device_ID_Size) getDeviceIdSize = nullptr;
    decltype(&CM_Get_Device_IDW) getDeviceId = nullptr;
    decltype(&CM_Get_Child) getChild = nullptr;
    decltype(&CM_Get_Sibling) getSibling = nullptr;

    bool isComplete() const;

    /// Those of the running system, whose two libraries then stay loaded.
    static DeviceFunctions ofSystem();
};

/// The devices that are present and have an interface of one class, for one thread. Nothing is thrown: a failure, or a
/// system that lacks any of the functions, gives false or the null string.
class CDeviceManager final : public CObject {
public:
    explicit CDeviceManager(const GUID& interfaceClass, const DeviceFunctions& functions = DeviceFunctions::ofSystem());
    CDeviceManager(const CDeviceManager&) = delete;
    CDeviceManager& operator=(const CDeviceManager&) = delete;
    ~CDeviceManager() override;

    /// Finds the device of the volume with exactly that GUID path.
    bool findVolumeDevice(SP_DEVINFO_DATA& device, const String& volumeName) const;
    /// Gives the path of an interface and the device that carries it.
    bool getInterfaceDetail(String& devicePath, SP_DEVINFO_DATA& device,
                            const SP_DEVICE_INTERFACE_DATA& deviceInterface) const;

    /// These two add the device to the set; its record is valid while this object lives.
    bool getParent(SP_DEVINFO_DATA& parent, const SP_DEVINFO_DATA& device);
    bool openDevice(SP_DEVINFO_DATA& device, DEVINST node);

    /// Gives the bytes and the registry type of an SPDRP property.
    bool getRegistryProperty(IMemoryBlock& data, DWORD& type, const SP_DEVINFO_DATA& device, DWORD property) const;
    /// Null unless the property is a REG_SZ.
    String getStringProperty(const SP_DEVINFO_DATA& device, DWORD property) const;

private:
    bool hasDevices() const { return m_devices != INVALID_HANDLE_VALUE; }

    DeviceFunctions m_functions;
    HDEVINFO m_devices = INVALID_HANDLE_VALUE;
};

/// Where the disk of a volume is plugged in, as its controller or hub reports it; empty when that is not known.
String findVolumeLocation(CDeviceManager& volumeDevices, const String& volumeName);

} // namespace orlo::win32
