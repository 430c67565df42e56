#include "windows/volumes/CDeviceManager.h"

#include "core/memory/CMemoryBlock.h"
#include "windows/support/EntryPoint.h"
#include "windows/support/SystemLibrary.h"
#include "windows/volumes/CVolumeManager.h"

#include <string>
#include <vector>

namespace orlo::win32 {
namespace {

/// Shorter texts are bare port numbers, which tell a reader nothing.
constexpr int kShortestLocation = 4;

/// A zeroed record that states its own size, as SetupAPI wants them.
template <class Record>
Record emptyRecord()
{
    Record record = {};
    record.cbSize = sizeof record;
    return record;
}

/// SetupAPI declares the records that it only reads as modifiable too.
template <class Record>
Record* asInput(const Record& record)
{
    return const_cast<Record*>(&record);
}

} // namespace

bool DeviceFunctions::isComplete() const
{
    return getClassDevices && destroyDeviceSet && enumInterfaces && getInterfaceDetail && openDevice
        && getRegistryProperty && getParent && getDeviceIdSize && getDeviceId && getChild && getSibling;
}

DeviceFunctions DeviceFunctions::ofSystem()
{
    const HMODULE setup = loadSystemLibrary(L"setupapi.dll").release();
    const HMODULE configuration = loadSystemLibrary(L"cfgmgr32.dll").release();
    DeviceFunctions functions;
    bindEntryPoint(functions.getClassDevices, setup, "SetupDiGetClassDevsW");
    bindEntryPoint(functions.destroyDeviceSet, setup, "SetupDiDestroyDeviceInfoList");
    bindEntryPoint(functions.enumInterfaces, setup, "SetupDiEnumDeviceInterfaces");
    bindEntryPoint(functions.getInterfaceDetail, setup, "SetupDiGetDeviceInterfaceDetailW");
    bindEntryPoint(functions.openDevice, setup, "SetupDiOpenDeviceInfoW");
    bindEntryPoint(functions.getRegistryProperty, setup, "SetupDiGetDeviceRegistryPropertyW");
    bindEntryPoint(functions.getParent, configuration, "CM_Get_Parent");
    bindEntryPoint(functions.getDeviceIdSize, configuration, "CM_Get_Device_ID_Size");
    bindEntryPoint(functions.getDeviceId, configuration, "CM_Get_Device_IDW");
    bindEntryPoint(functions.getChild, configuration, "CM_Get_Child");
    bindEntryPoint(functions.getSibling, configuration, "CM_Get_Sibling");
    return functions;
}

CDeviceManager::CDeviceManager(const GUID& interfaceClass, const DeviceFunctions& functions)
    : m_functions(functions)
{
    if (functions.isComplete())
        m_devices = functions.getClassDevices(&interfaceClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
}

CDeviceManager::~CDeviceManager()
{
    if (hasDevices())
        m_functions.destroyDeviceSet(m_devices);
}

bool CDeviceManager::findVolumeDevice(SP_DEVINFO_DATA& device, const String& volumeName) const
{
    if (!hasDevices())
        return false;
    const P<CVolumeManager> volumes = newObject<CVolumeManager>();
    auto candidate = emptyRecord<SP_DEVICE_INTERFACE_DATA>();
    for (DWORD i = 0; m_functions.enumInterfaces(m_devices, nullptr, &kVolumeInterfaceClass, i, &candidate); ++i) {
        String path;
        SP_DEVINFO_DATA carrier;
        if (!getInterfaceDetail(path, carrier, candidate) || path->isEmpty())
            continue;
        if (const String name = volumes->getVolumeNameForMountPoint(path); !name->isNull() && name == volumeName) {
            device = carrier;
            return true;
        }
    }
    return false;
}

bool CDeviceManager::getInterfaceDetail(String& devicePath, SP_DEVINFO_DATA& device,
                                        const SP_DEVICE_INTERFACE_DATA& deviceInterface) const
{
    devicePath = null;
    device = emptyRecord<SP_DEVINFO_DATA>();
    DWORD size = 0;
    if (!hasDevices() || m_functions.getInterfaceDetail(m_devices, asInput(deviceInterface), nullptr, 0, &size, nullptr)
        || GetLastError() != ERROR_INSUFFICIENT_BUFFER)
        return false;
    std::vector<std::byte> buffer(size + sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W));
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
    detail->cbSize = sizeof *detail;
    if (!m_functions.getInterfaceDetail(m_devices, asInput(deviceInterface), detail, size, nullptr, &device))
        return false;
    devicePath = String::fromWChars(detail->DevicePath);
    return true;
}

bool CDeviceManager::getParent(SP_DEVINFO_DATA& parent, const SP_DEVINFO_DATA& device)
{
    DEVINST node = 0;
    return hasDevices() && m_functions.getParent(&node, device.DevInst, 0) == CR_SUCCESS && openDevice(parent, node);
}

bool CDeviceManager::openDevice(SP_DEVINFO_DATA& device, DEVINST node)
{
    device = emptyRecord<SP_DEVINFO_DATA>();
    ULONG length = 0;
    if (!hasDevices() || m_functions.getDeviceIdSize(&length, node, 0) != CR_SUCCESS)
        return false;
    std::vector<wchar_t> id(length + 1);
    return m_functions.getDeviceId(node, id.data(), id.size(), 0) == CR_SUCCESS
        && m_functions.openDevice(m_devices, id.data(), nullptr, 0, &device);
}

bool CDeviceManager::getRegistryProperty(IMemoryBlock& data, DWORD& type, const SP_DEVINFO_DATA& device,
                                         DWORD property) const
{
    if (!hasDevices())
        return false;
    type = REG_NONE;
    DWORD size = 0;
    if (!m_functions.getRegistryProperty(m_devices, asInput(device), property, &type, nullptr, 0, &size)
        && GetLastError() != ERROR_INSUFFICIENT_BUFFER)
        return false;
    data.setSize(static_cast<int>(size));
    return m_functions.getRegistryProperty(m_devices, asInput(device), property, &type, data.getData(), size, nullptr);
}

String CDeviceManager::getStringProperty(const SP_DEVINFO_DATA& device, DWORD property) const
{
    const P<IMemoryBlock> data = newObject<CMemoryBlock>();
    DWORD type = REG_NONE;
    if (!getRegistryProperty(*data, type, device, property) || type != REG_SZ)
        return null;
    // The registry does not promise a terminator.
    const std::wstring text(reinterpret_cast<const wchar_t*>(data->getData()), data->getSize() / sizeof(wchar_t));
    return String::fromWChars(text.c_str());
}

String findVolumeLocation(CDeviceManager& volumeDevices, const String& volumeName)
{
    SP_DEVINFO_DATA volume, disk, attachment;
    if (!volumeDevices.findVolumeDevice(volume, volumeName) || !volumeDevices.getParent(disk, volume))
        return {};
    if (!volumeDevices.getStringProperty(disk, SPDRP_CLASS)->equalsAtNoCase(L"DiskDrive"))
        return {};
    if (!volumeDevices.getParent(attachment, disk))
        return {};
    const String location = volumeDevices.getStringProperty(attachment, SPDRP_LOCATION_INFORMATION);
    return location->getLength() >= kShortestLocation ? location : String();
}

} // namespace orlo::win32
