#include "data/stores/IValueStoreManager.h"

#include "core/runtime/CGlobalObjFactory.h"

namespace orlo {

const P<IValueStoreManager>& getValueStoreManager()
{
    return globalObject<createValueStoreManager>();
}

} // namespace orlo
