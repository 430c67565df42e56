#include "windows/volumes/CVolumeManager.h"

#include "core/containers/ConstArray.h"
#include "core/errors/CError.h"
#include "core/runtime/Localize.h"
#include "windows/support/EntryPoint.h"
#include "windows/support/Handles.h"
#include "windows/support/WideText.h"
#include "windows/support/Win32Error.h"
#include "windows/volumes/StorageDescriptor.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <winioctl.h>

namespace orlo::win32 {
namespace {

constexpr DWORD kDriveListCapacity = 2000;
constexpr DWORD kLabelCapacity = 1000;
constexpr DWORD kRoomForNewMountPoints = 1000;
constexpr std::size_t kDescriptorSize = 10'000;

void check(BOOL succeeded)
{
    if (!succeeded)
        throwWin32Error(GetLastError());
}

/// The strings of a list that ends with an empty one.
P<IConstEnum> enumerateStrings(const wchar_t* list)
{
    const ConstArray strings;
    for (; *list; list += std::wcslen(list) + 1)
        strings->add(String::fromWChars(list).get());
    return strings->getConstEnum();
}

/// The first character of a Windows path or of a URI's path.
String driveLetterOf(const String& path)
{
    const String text = path.trim(U' ');
    const int start = text->startsWithAt(L"/") ? 1 : 0;
    return start < text->getLength() ? text.substring(start, start + 1) : String();
}

[[noreturn]] void throwStorageError(const String& letter, const String& reason)
{
    throw CError(localize(L"orlo.CVolumeManager.GetStoragePropertiesFailed",
                          L"Error getting the storage properties for drive letter '%DRIVE%' (%MSG%).")
                     .replaceAll(L"%DRIVE%", letter)
                     .replaceAll(L"%MSG%", reason));
}

std::vector<std::byte> readDescriptor(const CVolumeManager& volumes, const String& path)
{
    std::vector<std::byte> descriptor(kDescriptorSize);
    volumes.getStorageDeviceDescriptor(path, descriptor.data(), descriptor.size());
    return descriptor;
}

} // namespace

VolumeFunctions VolumeFunctions::ofSystem()
{
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    VolumeFunctions functions;
    bindEntryPoint(functions.getDiskFreeSpaceEx, kernel, "GetDiskFreeSpaceExW");
    bindEntryPoint(functions.getVolumeNameForMountPoint, kernel, "GetVolumeNameForVolumeMountPointW");
    bindEntryPoint(functions.getVolumePathName, kernel, "GetVolumePathNameW");
    bindEntryPoint(functions.findFirstVolume, kernel, "FindFirstVolumeW");
    bindEntryPoint(functions.findNextVolume, kernel, "FindNextVolumeW");
    bindEntryPoint(functions.findVolumeClose, kernel, "FindVolumeClose");
    bindEntryPoint(functions.getVolumePathNames, kernel, "GetVolumePathNamesForVolumeNameW");
    return functions;
}

CVolumeManager::CVolumeManager(const VolumeFunctions& functions)
    : m_functions(functions)
{
}

P<IConstEnum> CVolumeManager::getLogicalDrives() const
{
    wchar_t roots[kDriveListCapacity] = {};
    check(GetLogicalDriveStringsW(kDriveListCapacity, roots) != 0);
    return enumerateStrings(roots);
}

std::uint32_t CVolumeManager::getDriveType(const String& path) const
{
    return GetDriveTypeW(WideText(driveLetterOf(path) + L":\\").get());
}

void CVolumeManager::getFreeSpace(const String& root, std::uint64_t* freeForCaller, std::uint64_t* totalFree) const
{
    const WideText path(addTrailingBackslash(root));
    ULARGE_INTEGER forCaller = {};
    ULARGE_INTEGER total = {};
    if (m_functions.getDiskFreeSpaceEx) {
        check(m_functions.getDiskFreeSpaceEx(path.get(), &forCaller, nullptr, &total));
    } else {
        DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, allClusters = 0;
        check(GetDiskFreeSpaceW(path.get(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &allClusters));
        total.QuadPart = std::uint64_t{sectorsPerCluster} * bytesPerSector * freeClusters;
        forCaller = total;
    }
    if (freeForCaller)
        *freeForCaller = forCaller.QuadPart;
    if (totalFree)
        *totalFree = total.QuadPart;
}

String CVolumeManager::getVolumePathName(const String& path) const
{
    if (!m_functions.getVolumePathName)
        return null;
    std::vector<wchar_t> mountPoint(std::max(2 * path->getLength(), MAX_PATH) + 2);
    if (!m_functions.getVolumePathName(WideText(path).get(), mountPoint.data(), mountPoint.size()))
        return null;
    return String::fromWChars(mountPoint.data());
}

String CVolumeManager::getVolumeNameForMountPoint(const String& path) const
{
    String result = null;
    DWORD error = ERROR_CALL_NOT_IMPLEMENTED;
    if (hasVolumeNames()) {
        const WideText mountPoint(addTrailingBackslash(path));
        wchar_t name[MAX_PATH] = {};
        error = m_functions.getVolumeNameForMountPoint(mountPoint.get(), name, MAX_PATH) ? 0 : GetLastError();
        if (error == ERROR_SUCCESS)
            result = String::fromWChars(name);
    }
    // Freeing the strings above may have changed it.
    SetLastError(error);
    return result;
}

P<IConstEnum> CVolumeManager::getVolumeNames() const
{
    const ConstArray names;
    if (!m_functions.findFirstVolume || !m_functions.findNextVolume || !m_functions.findVolumeClose)
        return names->getConstEnum();
    wchar_t name[MAX_PATH] = {};
    if (const HANDLE search = m_functions.findFirstVolume(name, MAX_PATH); search != INVALID_HANDLE_VALUE) {
        const std::unique_ptr<void, decltype(&FindVolumeClose)> closer(search, m_functions.findVolumeClose);
        do
            names->add(String::fromWChars(name).get());
        while (m_functions.findNextVolume(search, name, MAX_PATH));
    }
    return names->getConstEnum();
}

P<IConstEnum> CVolumeManager::getVolumePathNames(const String& volumeName) const
{
    if (!m_functions.getVolumePathNames)
        return nullptr;
    const WideText name(volumeName);
    DWORD length = 0;
    if (m_functions.getVolumePathNames(name.get(), nullptr, 0, &length))
        return enumerateStrings(L"");
    check(GetLastError() == ERROR_MORE_DATA);
    std::vector<wchar_t> mountPoints(length + kRoomForNewMountPoints);
    check(m_functions.getVolumePathNames(name.get(), mountPoints.data(), mountPoints.size(), &length));
    return enumerateStrings(mountPoints.data());
}

String CVolumeManager::getVolumeLabel(const String& root) const
{
    const WideText path(root);
    wchar_t label[kLabelCapacity] = {};
    check(GetVolumeInformationW(path.get(), label, kLabelCapacity, nullptr, nullptr, nullptr, nullptr, 0));
    return String::fromWChars(label);
}

void CVolumeManager::getStorageDeviceDescriptor(const String& path, void* buffer, std::size_t size) const
{
    const String letter = driveLetterOf(path);
    if (letter->charAt(0) < U'A' || letter->charAt(0) > U'Z')
        throwStorageError(letter, L"Invalid drive letter");
    const WideText name(L"\\\\.\\" + letter + L":");
    const FileHandle device(
        CreateFileW(name.get(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!device)
        throwStorageError(letter, systemErrorText(GetLastError()));
    std::memset(buffer, 0, size);
    STORAGE_PROPERTY_QUERY query = {StorageDeviceProperty, PropertyStandardQuery, {}};
    DWORD filled = 0;
    if (!DeviceIoControl(device.get(), IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, buffer, size, &filled,
                         nullptr))
        throwStorageError(letter, systemErrorText(GetLastError()));
}

String CVolumeManager::getSerialNumber(const String& path) const
{
    return readSerialNumber(readDescriptor(*this, path));
}

bool CVolumeManager::isCDROM(const String& path) const
{
    return getDriveType(path) == DRIVE_CDROM;
}

bool CVolumeManager::isRemote(const String& path) const
{
    return getDriveType(path) == DRIVE_REMOTE;
}

bool CVolumeManager::isRemovable(const String& path) const
{
    return describesRemovableDevice(readDescriptor(*this, path)) || getDriveType(path) == DRIVE_REMOVABLE;
}

bool CVolumeManager::hasVolumeNames() const
{
    return m_functions.getVolumeNameForMountPoint != nullptr;
}

String addTrailingBackslash(const String& path)
{
    if (path->endsWith(L"\\"))
        return path;
    return (path->endsWith(L"/") ? path.substring(0, path->getLength() - 1) : path) + L"\\";
}

} // namespace orlo::win32
