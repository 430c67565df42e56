#pragma once

#include "core/io/IURI.h"
#include "data/filesystem/IFileInformation.h"
#include "windows/files/FileAccess.h"
#include "windows/files/FileOperations.h"
#include "windows/files/FileQueries.h"
#include "windows/files/LocalCopy.h"
#include "windows/files/Names.h"
#include "windows/files/TempFiles.h"
#include "windows/machine/CDisplayInformation.h"
#include "windows/machine/CProcessorInformation.h"
#include "windows/machine/DllVersion.h"
#include "windows/machine/DpiAwareness.h"
#include "windows/machine/Hardware.h"
#include "windows/machine/Identity.h"
#include "windows/machine/NetworkAdapters.h"
#include "windows/machine/OSVersion.h"
#include "windows/machine/SpecialFolders.h"
#include "windows/shell/ShellOperations.h"
#include "windows/support/WindowsVersion.h"
#include "windows/system/CWorkLoop.h"
#include "windows/system/IPathes.h"
#include "windows/system/IWin32System.h"
#include "windows/system/SubSystemRegistry.h"
#include "windows/time/CFileTimes.h"

namespace orlo::win32 {

/// The system object: a work loop, and a front desk that hands every other request to the module for its topic.
class CSystem final : public CWorkLoop, public virtual IWin32System {
public:
    /// From here on Windows shows the process no boxes for critical errors or for files that it cannot open.
    CSystem();
    ~CSystem() override;

    // Sub-systems
    void registerSubSystem(const String& type, P<IBase> object) override { m_subSystems.add(type, std::move(object)); }
    bool unregisterSubSystem(const String& type, const IBase& object) override
    {
        return m_subSystems.remove(type, object);
    }
    P<IBase> getSubSystem(const String& type) const override { return m_subSystems.get(type); }
    P<IBase> findSubSystem(const String& type) const override { return m_subSystems.find(type); }
    P<IEnum> getSubSystems(const String& type) const override { return m_subSystems.getAll(type); }

    // The application's value
    void setUserValue(std::uint32_t value) override { m_userValue = value; }
    std::uint32_t getUserValue() const override { return m_userValue; }

    // Paths
    String uriToPath(const IURI& uri, bool textForOtherSchemes) const override
    {
        return m_pathes->uriToPath(uri, textForOtherSchemes);
    }
    P<IURI> pathToURI(const String& path) const override { return m_pathes->pathToURI(path); }
    bool isRelativePath(const String& path) const override { return m_pathes->isRelativePath(path); }

    // The shell
    ITEMIDLIST* splitItemIDList(const ITEMIDLIST* list, ITEMIDLIST** lastItem) const override
    {
        return win32::splitItemIDList(list, lastItem);
    }
    void* bindToParentFolder(const ITEMIDLIST* list, const IID& interfaceId, ITEMIDLIST** lastItem) const override
    {
        return win32::bindToParentFolder(list, interfaceId, lastItem);
    }
    void* bindToFolder(const ITEMIDLIST* list, const IID& interfaceId) const override
    {
        return win32::bindToFolder(list, interfaceId);
    }
    void* getUIObjectOf(const ITEMIDLIST* list, const IID& interfaceId, HWND owner) const override
    {
        return win32::getUIObjectOf(list, interfaceId, owner);
    }
    ITEMIDLIST* resolveShellLink(const ITEMIDLIST* list, bool copy) const override
    {
        return win32::resolveShellLink(list, copy);
    }
    IShellFolder* getDesktopShellFolder() const override { return win32::getDesktopShellFolder(); }
    String getPathFromItemIDList(const ITEMIDLIST* list, bool resolve) const override
    {
        return win32::getPathFromItemIDList(list, resolve);
    }
    P<IURI> getURIFromItemIDList(const ITEMIDLIST* list, bool resolve) const override
    {
        return win32::getURIFromItemIDList(list, resolve);
    }
    ITEMIDLIST* cloneItemIDList(const ITEMIDLIST* list) const override { return win32::cloneItemIDList(list); }
    void freeShellMemory(void* block) const override { win32::freeShellMemory(block); }
    void* allocShellMemory(std::size_t byteCount) const override { return win32::allocShellMemory(byteCount); }
    P<IURI> getSpecialFolderURI(int csidl) const override { return win32::getSpecialFolderURI(csidl); }

    // Files and folders
    void shellOpen(const IURI& uri) override { win32::shellOpen(uri); }
    P<IURI> getAssociatedApplication(const IURI& file) const override { return win32::getAssociatedApplication(file); }
    bool fileExists(const IURI& uri) const override { return win32::fileExists(uri); }
    bool folderExists(const IURI& uri) const override { return win32::folderExists(uri); }
    std::uint64_t getFileSize(const IURI& uri) const override { return win32::getFileSize(uri); }
    P<IFileInformation> getFileInformation(const IURI& uri) const override { return m_files.getFileInformation(uri); }
    P<IFileTimes> getFileTimes(const IURI& file) const override { return newObject<CFileTimes>(file); }
    bool waitForExclusiveAccess(const IURI& file, int timeoutMs, int pollMs, bool mustExist) override
    {
        return win32::waitForExclusiveAccess(file, timeoutMs, pollMs, mustExist);
    }
    void moveFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener) override
    {
        FileOperations::moveFile(source, target, overwrite, listener);
    }
    void moveFile(const IURI& source, const IURI& target, bool overwrite) override
    {
        moveFile(source, target, overwrite, nullptr);
    }
    void moveFolder(const IURI& source, const IURI& target, bool overwrite) override
    {
        FileOperations::moveFolder(source, target, overwrite);
    }
    void copyFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener) override
    {
        m_files.copyFile(source, target, overwrite, listener);
    }
    void copyFile(const IURI& source, const IURI& target, bool overwrite) override
    {
        copyFile(source, target, overwrite, nullptr);
    }
    P<IURI> getLocalCopy(const IURI& folder, const IURI& uri, ICopyProgressListener* listener) override
    {
        return win32::getLocalCopy(m_files, folder, uri, listener);
    }
    bool deleteFile(const IURI& uri) override { return m_files.deleteFile(uri); }
    bool deleteFileUndoable(const IURI& uri) override { return m_files.deleteFileUndoable(uri); }
    bool deleteFolder(const IURI& folder) override { return m_files.deleteFolder(folder); }
    bool deleteTree(const IURI& folder) override { return m_files.deleteTree(folder); }
    bool deleteFolderUndoable(const IURI& folder) override { return m_files.deleteFolderUndoable(folder); }
    bool createFolder(const IURI& folder, bool failIfExists) override
    {
        return m_files.createFolder(folder, failIfExists);
    }
    void createFolderWithParents(const IURI& folder, bool failIfExists) override
    {
        m_files.createFolderWithParents(folder, failIfExists);
    }

    // Names and places for files
    P<IURI> getAbsolutePath() const override { return getCurrentFolder(); }
    P<IURI> getTempFolder() const override { return win32::getTempFolder(); }
    P<IURI> createTempFile(const String& prefix, const String& suffix) override
    {
        return m_tempFiles.createTempFile(prefix, suffix);
    }
    void deleteTempFiles() override { m_tempFiles.deleteTempFiles(); }
    P<IURI> createUniqueFile(const IURI& folder, const String& prefix, const String& suffix) override
    {
        return m_tempFiles.createUniqueFile(folder, prefix, suffix);
    }
    P<IURI> createTempFolder(const String& prefix, const String& suffix) override
    {
        return createUniqueFolder(*getTempFolder(), prefix, suffix);
    }
    P<IURI> createUniqueFolder(const IURI& folder, const String& prefix, const String& suffix) override
    {
        return m_tempFiles.createUniqueFolder(folder, prefix, suffix);
    }
    String getLineSeparator() const override { return L"\r\n"; }
    String makeValidFileName(const String& name, const String& replacement) const override
    {
        return win32::makeValidFileName(name, replacement);
    }
    String makeValidPath(const String& path, const String& replacement, bool keepDriveColon) const override
    {
        return win32::makeValidPath(path, replacement, keepDriveColon);
    }
    P<IURI> rebaseURI(const IURI& uri, const IURI& fromBase, const IURI& toBase) const override
    {
        return win32::rebaseURI(uri, fromBase, toBase);
    }

    // Special folders
    P<IURI> getExecutableURI() const override { return m_executableURI; }
    P<IURI> getWindowsFolder() const override { return win32::getWindowsFolder(); }
    P<IURI> getLocalAppDataFolder() const override { return win32::getLocalAppDataFolder(); }
    P<IURI> getDesktopFolder() const override { return win32::getDesktopFolder(); }
    P<IURI> getUserFolder(UserFolderKind kind) const override { return win32::getUserFolder(kind); }
    P<IURI> findUserFolder(UserFolderKind kind) const override { return win32::findUserFolder(kind); }
    bool isRecycleBin(const IURI& uri) const override { return win32::isRecycleBin(uri); }

    // The user and the process
    String getUserLanguage() const override { return win32::getUserLanguage(); }
    String getSystemLanguage() const override { return win32::getSystemLanguage(); }
    String getComputerName() const override { return win32::getComputerName(); }
    String getUserName() const override { return win32::getUserName(); }
    std::uint32_t getProcessId() const override { return GetCurrentProcessId(); }
    bool setExecutionState(ExecutionStateFlags flags) override { return win32::setExecutionState(flags); }
    bool isProcessDPIAware() const override { return win32::isProcessDPIAware(); }
    int getProcessDPIAwareness() const override { return win32::getProcessDPIAwareness(); }

    // The hardware
    MemoryStatus getMemoryStatus() const override { return win32::getMemoryStatus(); }
    std::uint32_t getProcessorCount() const override { return win32::getProcessorCount(); }
    P<IProcessorInformation> getProcessorInformation() const override { return newObject<CProcessorInformation>(); }
    bool hasTouchInput() const override { return win32::hasTouchInput(); }
    P<IArray> getDisplays() const override { return win32::getDisplays(); }
    P<IEnum> getNetworkAdapters() const override { return win32::getNetworkAdapters(); }

    // The version of Windows
    COSVersionInfo getOSVersion() const override { return win32::getOSVersion(); }
    bool isWindowsNT() const override { return win32::isWindowsNT(); }
    bool isWindows98Or2000OrLater() const override { return isWindowsVersionAtLeast(5, 0, 4, 10); }
    bool isWindowsMEOr2000OrLater() const override { return isWindowsVersionAtLeast(5, 0, 4, 90); }
    bool isWindows2000OrLater() const override { return isWindowsVersionAtLeast(5, 0); }
    bool isWindowsXPFamily() const override { return isWindowsNTVersion(5, 1); }
    bool isWindowsXPOrLater() const override { return isWindowsVersionAtLeast(5, 1); }
    bool isWindowsVistaOrLater() const override { return isWindowsVersionAtLeast(6, 0); }
    bool isWindows7OrLater() const override { return isWindowsVersionAtLeast(6, 1); }
    bool isWindows8OrLater() const override { return isWindowsVersionAtLeast(6, 2); }

    // The versions of its DLLs
    std::uint32_t getDllVersion(const String& name) const override { return win32::getDllVersion(name); }
    std::uint32_t getShell32Version() const override { return m_shell32.get(); }
    std::uint32_t getShlwapiVersion() const override { return m_shlwapi.get(); }
    std::uint32_t getComCtl32Version() const override { return m_comCtl32.get(); }
    bool isShell32VersionAtLeast(int major, int minor) const override { return m_shell32.isAtLeast(major, minor); }
    bool isShlwapiVersionAtLeast(int major, int minor) const override { return m_shlwapi.isAtLeast(major, minor); }
    bool isComCtl32VersionAtLeast(int major, int minor) const override { return m_comCtl32.isAtLeast(major, minor); }

private:
    const P<IPathes> m_pathes = getPathes();
    SubSystemRegistry m_subSystems{getMutex()};
    std::atomic<std::uint32_t> m_userValue = 0;
    FileOperations m_files;
    TempFiles m_tempFiles{m_files};
    const P<IURI> m_executableURI = readExecutableURI();
    const ShellDllVersion m_shell32{L"shell32.dll"};
    const ShellDllVersion m_shlwapi{L"shlwapi.dll"};
    const ShellDllVersion m_comCtl32{L"comctl32.dll"};
};

} // namespace orlo::win32
