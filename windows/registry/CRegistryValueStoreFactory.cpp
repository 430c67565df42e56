#include "windows/registry/CRegistryValueStoreFactory.h"

#include "core/errors/CError.h"
#include "core/io/IURI.h"
#include "core/runtime/Localize.h"
#include "windows/registry/CRegistryValueStore.h"

namespace orlo::win32 {

P<IValueStore> CRegistryValueStoreFactory::createValueStore(const IURI& uri, ValueStoreMode mode)
{
    if (!uri.isScheme("registry"))
        return {};

    const String path = uri.getPath();
    const int slash = path->find(U'/').index;
    const String rootName = slash < 0 ? path : path.substring(0, slash);
    const String subKey = slash < 0 ? String() : path.substring(slash + 1).replaceAll("/", "\\");
    return newObject<CRegistryValueStore>(registryRootKeyFromName(rootName), subKey, mode);
}

HKEY registryRootKeyFromName(const String& name)
{
    if (name == "HKEY_CURRENT_USER")
        return HKEY_CURRENT_USER;
    if (name == "HKEY_LOCAL_MACHINE")
        return HKEY_LOCAL_MACHINE;
    if (name == "HKEY_CLASSES_ROOT")
        return HKEY_CLASSES_ROOT;
    if (name == "HKEY_USERS")
        return HKEY_USERS;

    const String text = localize("orlo.win32.CRegistryValueStore.unknownBaseKey", "Unknown registry base key: %KEY%");
    throw CError(text.replaceAll("%KEY%", name));
}

} // namespace orlo::win32
