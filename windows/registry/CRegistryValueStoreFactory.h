#pragma once

#include "core/object/CObject.h"
#include "data/stores/IValueStoreFactory.h"

#include <windows.h>

namespace orlo::win32 {

/// Opens URIs such as "registry:HKEY_CURRENT_USER/Software/Name".
class CRegistryValueStoreFactory final : public CObject, public virtual IValueStoreFactory {
public:
    P<IValueStore> createValueStore(const IURI& uri, ValueStoreMode mode) override;
};

/// HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT or HKEY_USERS by that very name; else throws CError.
HKEY registryRootKeyFromName(const String& name);

} // namespace orlo::win32
