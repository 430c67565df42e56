#pragma once

#include "core/io/IURI.h"
#include "windows/shell/ShellOperations.h"
#include "windows/system/CWorkLoop.h"
#include "windows/system/IPathes.h"
#include "windows/system/IWin32System.h"
#include "windows/system/SubSystemRegistry.h"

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

private:
    const P<IPathes> m_pathes = getPathes();
    SubSystemRegistry m_subSystems{getMutex()};
    std::atomic<std::uint32_t> m_userValue = 0;
};

} // namespace orlo::win32
