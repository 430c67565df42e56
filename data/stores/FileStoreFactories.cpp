#include "data/stores/FileStoreFactories.h"

#include "core/io/IURI.h"
#include "data/stores/CJsonValueStore.h"
#include "data/stores/CXmlValueStore.h"
#include "data/uri/FileScheme.h"

namespace orlo {
namespace {

template <class Store>
P<IValueStore> openIfFileEndsIn(const String& extension, const IURI& uri, ValueStoreMode mode)
{
    if (!isFileURI(uri) || !uri.isExtension(extension))
        return {};
    return newObject<Store>(uri, mode);
}

} // namespace

P<IValueStore> CXmlValueStoreFactory::createValueStore(const IURI& uri, ValueStoreMode mode)
{
    return openIfFileEndsIn<CXmlValueStore>(".xml", uri, mode);
}

P<IValueStore> CJsonValueStoreFactory::createValueStore(const IURI& uri, ValueStoreMode mode)
{
    return openIfFileEndsIn<CJsonValueStore>(".json", uri, mode);
}

} // namespace orlo
