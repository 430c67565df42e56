#include "data/stores/CValueStoreManager.h"
#include "data/stores/FileStoreFactories.h"
#include "windows/registry/CRegistryValueStoreFactory.h"

namespace orlo {

P<IValueStoreManager> createValueStoreManager()
{
    P<IValueStoreManager> manager = newObject<CValueStoreManager>();
    manager->addFactory(newObject<win32::CRegistryValueStoreFactory>());
    manager->addFactory(newObject<CXmlValueStoreFactory>());
    manager->addFactory(newObject<CJsonValueStoreFactory>());
    return manager;
}

} // namespace orlo
