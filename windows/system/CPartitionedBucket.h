#pragma once

#include "core/containers/CValueList.h"
#include "core/containers/IArray.h"
#include "core/object/CObject.h"
#include "windows/system/IPartitionedBucket.h"

#include <vector>

namespace orlo {

/// A bucket of one array for each key.
class CPartitionedBucket final : public CObject, public virtual IPartitionedBucket {
public:
    void add(const String& key, P<IBase> item) override;
    void addAll(const String& key, IConstEnum& items) override;
    bool remove(const String& key, const IBase* item) override;
    void removeAll(const String& key, IEnum& items) override;
    void clear(const String& key) override;
    int getCount(const String& key) const override;
    bool contains(const String& key, const IBase* item) const override;
    P<IEnum> getEnum(const String& key) const override;
    P<IConstEnum> getConstEnum(const String& key) const override;
    bool isEmpty(const String& key) const override;
    void trimToSize(const String& key) override;

private:
    P<IArray> getPartition(const String& key) const;
    P<IArray> getOrCreatePartition(const String& key);
    std::vector<P<IArray>> getAddressedPartitions(const String& key) const;

    CValueList m_partitions{/*caseSensitive=*/true};
};

} // namespace orlo
