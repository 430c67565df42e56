/*
 * Makes a value store manager with two factories added, the one for XML before the one for JSON.
 */
#include "data/stores/CValueStoreManager.h"
#include "data/stores/FileStoreFactories.h"

namespace orlo {

P<IValueStoreManager> createValueStoreManager()
{
    P<IValueStoreManager> manager = newObject<CValueStoreManager>();
    manager->addFactory(newObject<CXmlValueStoreFactory>());
    manager->addFactory(newObject<CJsonValueStoreFactory>());
    return manager;
}

} // namespace orlo
