#include "windows/system/CPartitionedBucket.h"

#include "core/containers/CEmptyEnum.h"
#include "core/containers/CMultiEnum.h"
#include "core/containers/Enumeration.h"

#include <algorithm>

namespace orlo {

void CPartitionedBucket::add(const String& key, P<IBase> item)
{
    getOrCreatePartition(key)->add(std::move(item));
}

void CPartitionedBucket::addAll(const String& key, IConstEnum& items)
{
    // Collected first, because the enumeration may be that of the very partition.
    const P<IArray> added = createArray();
    while (items.hasNext())
        added->add(const_cast<IBase*>(items.next().get()));
    getOrCreatePartition(key)->addAll(*added);
}

bool CPartitionedBucket::remove(const String& key, const IBase* item)
{
    bool removed = false;
    for (const P<IArray>& partition : getAddressedPartitions(key))
        removed |= partition->remove(item);
    return removed;
}

void CPartitionedBucket::removeAll(const String& key, IEnum& items)
{
    const P<IArray> unwanted = createArray();
    while (items.hasNext())
        unwanted->add(items.nextMutable());
    for (const P<IArray>& partition : getAddressedPartitions(key))
        partition->removeAll(*unwanted);
}

void CPartitionedBucket::clear(const String& key)
{
    if (key->isNull())
        m_partitions.clear();
    else
        m_partitions.remove(key);
}

int CPartitionedBucket::getCount(const String& key) const
{
    int count = 0;
    for (const P<IArray>& partition : getAddressedPartitions(key))
        count += partition->getCount();
    return count;
}

bool CPartitionedBucket::contains(const String& key, const IBase* item) const
{
    return std::ranges::any_of(getAddressedPartitions(key),
                               [item](const P<IArray>& partition) { return partition->contains(item); });
}

P<IEnum> CPartitionedBucket::getEnum(const String& key) const
{
    if (!key->isNull()) {
        const P<IArray> partition = getPartition(key);
        return partition ? partition->getEnum() : P<IEnum>(newObject<CEmptyEnum>());
    }
    const P<CMultiEnum> all = newObject<CMultiEnum>();
    for (const P<IArray>& partition : getAddressedPartitions(key))
        all->add(partition->getEnum());
    return all;
}

P<IConstEnum> CPartitionedBucket::getConstEnum(const String& key) const
{
    return getEnum(key);
}

bool CPartitionedBucket::isEmpty(const String& key) const
{
    return getCount(key) == 0;
}

void CPartitionedBucket::trimToSize(const String& key)
{
    for (const P<IArray>& partition : getAddressedPartitions(key))
        partition->trimToSize();
}

P<IArray> CPartitionedBucket::getPartition(const String& key) const
{
    return dynamic_cast<IArray*>(m_partitions.get(key).get());
}

P<IArray> CPartitionedBucket::getOrCreatePartition(const String& key)
{
    P<IArray> partition = getPartition(key);
    if (!partition) {
        partition = createArray();
        m_partitions.set(key, partition.get());
    }
    return partition;
}

std::vector<P<IArray>> CPartitionedBucket::getAddressedPartitions(const String& key) const
{
    std::vector<P<IArray>> partitions;
    if (key->isNull()) {
        for (const String& name : stringsOf(m_partitions.getNames()))
            partitions.push_back(getPartition(name));
    } else if (P<IArray> partition = getPartition(key)) {
        partitions.push_back(std::move(partition));
    }
    return partitions;
}

} // namespace orlo
