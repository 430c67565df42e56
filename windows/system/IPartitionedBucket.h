#pragma once

#include "core/containers/IEnum.h"

namespace orlo {

/// Keeps objects in partitions named by case-sensitive keys, each in the order of insertion. It takes no lock.
///
/// Except when adding, the null string as key addresses all partitions. A missing partition reads as an empty one.
class IPartitionedBucket : public virtual IBase {
public:
    virtual void add(const String& key, P<IBase> item) = 0;
    virtual void addAll(const String& key, IConstEnum& items) = 0;

    /// Removes the item's first occurrence from each partition addressed; false when none held it.
    virtual bool remove(const String& key, const IBase* item) = 0;
    virtual void removeAll(const String& key, IEnum& items) = 0;
    virtual void clear(const String& key) = 0;

    virtual int getCount(const String& key) const = 0;
    virtual bool contains(const String& key, const IBase* item) const = 0;
    virtual P<IEnum> getEnum(const String& key) const = 0;
    virtual P<IConstEnum> getConstEnum(const String& key) const = 0;
    virtual bool isEmpty(const String& key) const = 0;

    /// Gives back the capacity that is not in use.
    virtual void trimToSize(const String& key) = 0;
};

} // namespace orlo
