#include "windows/shell/CFileTypesManager.h"

#include "core/platform/Paths.h"
#include "core/runtime/CGlobalObjFactory.h"
#include "windows/shell/FileAssociations.h"
#include "windows/shell/FileTypeGroups.h"
#include "windows/support/RegistryKey.h"

#include <algorithm>

namespace orlo::win32 {
namespace {

/// The registry sorts its keys, so the extensions stand together at the start, behind no more than keys like "*".
std::vector<String> registeredExtensions()
{
    std::vector<String> extensions;
    for (DWORD index = 0;; ++index) {
        const String name = getRegistrySubKeyName(HKEY_CLASSES_ROOT, index);
        if (name->getLength() == 1)
            continue;
        if (!name->startsWithAt(L"."))
            return extensions;
        extensions.push_back(name);
    }
}

bool report(const P<CFileType>& type, IFileTypeEnumCallback* callback, void* context)
{
    return !callback || callback->onFileType(type.get(), context);
}

P<IFileTypesManager> createFileTypesManager()
{
    return newObject<CFileTypesManager>();
}

} // namespace

template <class Describe>
P<IFileType> CFileTypesManager::findOrDescribe(const String& name, Describe describe)
{
    const String key = name.toLower();
    const CMutexLock lock(m_mutex);
    if (const auto known = m_cache.find(key); known != m_cache.end())
        return known->second;
    P<IFileType> type;
    {
        const CMutexUnlock unlock(m_mutex);
        type = describe();
    }
    // Another thread may have been quicker, and then its type is the one to share.
    return type && !key->isEmpty() ? m_cache.emplace(key, type).first->second : type;
}

bool CFileTypesManager::enumFileTypes(IFileTypeEnumCallback* callback, void* context)
{
    if (!isScanned())
        return scanFileTypes(callback, context);
    return std::ranges::all_of(*m_allTypes, [&](const P<CFileType>& type) { return report(type, callback, context); });
}

P<IFileType> CFileTypesManager::getFileTypeOfExtension(const String& extension)
{
    return findOrDescribe(extension, [&] { return describeExtension(extension); });
}

P<IFileType> CFileTypesManager::getFileTypeOfFile(const IURI& file)
{
    if (file.isFolderPath() || file.isExtension(L".exe") || file.isExtension(L".lnk"))
        return findOrDescribe(uriToPath(file, false), [&] { return describeFile(file); });
    return getFileTypeOfExtension(file.getExtension().toLower());
}

bool CFileTypesManager::isScanned() const
{
    const CMutexLock lock(m_mutex);
    return m_allTypes.has_value();
}

bool CFileTypesManager::scanFileTypes(IFileTypeEnumCallback* callback, void* context)
{
    std::vector<P<CFileType>> types;
    for (const String& extension : registeredExtensions()) {
        types.push_back(outlineExtension(extension));
        if (!report(types.back(), callback, context))
            return false;
    }
    // The work is done by now, so the callback can no longer stop it.
    for (const P<CFileType>& group : buildFileTypeGroups(types)) {
        types.push_back(group);
        report(group, callback, context);
    }
    const CMutexLock lock(m_mutex);
    if (!m_allTypes)
        m_allTypes = std::move(types);
    return true;
}

} // namespace orlo::win32

const orlo::P<orlo::IFileTypesManager>& orlo::getFileTypesManager()
{
    return globalObject<win32::createFileTypesManager>();
}
