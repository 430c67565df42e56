#pragma once

#include "core/object/CObject.h"
#include "data/stores/IValueStoreFactory.h"

namespace orlo {

/// Opens the "file" URIs that end in ".xml", in any case.
class CXmlValueStoreFactory final : public CObject, public virtual IValueStoreFactory {
public:
    P<IValueStore> createValueStore(const IURI& uri, ValueStoreMode mode) override;
};

/// Opens the "file" URIs that end in ".json", in any case.
class CJsonValueStoreFactory final : public CObject, public virtual IValueStoreFactory {
public:
    P<IValueStore> createValueStore(const IURI& uri, ValueStoreMode mode) override;
};

} // namespace orlo
