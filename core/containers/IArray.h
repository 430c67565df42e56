#pragma once

#include "core/containers/IEnum.h"

namespace orlo {

/// A growable list of objects, for one thread at a time.
///
/// Null is a legal item, and items are told apart by identity. An index out of range throws CInvalidArgError.
/// An enumerator given as a source is asked for as many items as its count says, or, when that is unknown, for all.
class IArray : public virtual IBase {
public:
    /// As the place to insert at or move to: behind the last item.
    static constexpr int kEnd = -1;
    /// What indexOf() gives for an item that is not there.
    static constexpr int kNotFound = -1;
    static constexpr int kDefaultGrowthStep = 10;

    /// Negative when `a` orders before `b`, 0 when they are equal, positive otherwise. Must leave the array alone.
    using CompareFunction = int (*)(const IBase* a, const IBase* b, void* context);

    virtual void add(P<IBase> item) = 0;
    virtual void addAll(IEnum& items) = 0;
    virtual void addAll(const IArray& items) = 0;
    virtual void insert(int index, P<IBase> item) = 0;
    virtual void insertAll(int index, IEnum& items) = 0;
    virtual void insertAll(int index, const IArray& items) = 0;

    /// These insert before the first occurrence of `existing`, or at the end when there is none.
    virtual void insertBefore(const IBase* existing, P<IBase> item) = 0;
    virtual void insertAllBefore(const IBase* existing, IEnum& items) = 0;
    virtual void insertAllBefore(const IBase* existing, const IArray& items) = 0;

    /// Removes the first occurrence; false when there is none.
    virtual bool remove(const IBase* item) = 0;
    virtual void removeAt(int index) = 0;

    /// These remove one occurrence for each of the given items.
    virtual void removeAll(IEnum& items) = 0;
    virtual void removeAll(const IArray& items) = 0;

    /// The same as clear().
    virtual void removeAll() = 0;

    /// Moves the item as move() does, or inserts it when it is not in the array.
    virtual void moveTo(int index, P<IBase> item) = 0;

    /// Puts the item at `source` directly before the one at `target`, which may be the count.
    virtual void move(int target, int source) = 0;

    virtual int indexOf(const IBase* item) const = 0;
    virtual int indexOf(int start, const IBase* item) const = 0;

    /// Drops items from the end, or adds null ones.
    virtual void setCount(int count) = 0;
    virtual int getCount() const = 0;

    /// Lends the item: no reference is added.
    virtual IBase* get(int index) const = 0;
    virtual void set(int index, P<IBase> item) = 0;

    /// The same as getCount().
    virtual int getSize() const = 0;

    /// Enumerators see later changes to the array, and keep its items alive.
    virtual P<IEnum> getEnum() const = 0;
    virtual P<IConstEnum> getConstEnum() const = 0;
    virtual P<IEnum> getReverseEnum() const = 0;
    virtual P<IConstEnum> getReverseConstEnum() const = 0;

    virtual bool contains(const IBase* item) const = 0;
    virtual bool isEmpty() const = 0;

    /// Releases every item; the capacity stays.
    virtual void clear() = 0;

    /// Gives back the capacity that is not in use.
    virtual void trimToSize() = 0;

    /// The same as get().
    virtual IBase* getAt(int index) const = 0;

    /// Sorts in place. The sort is not stable.
    virtual void sort(CompareFunction compare, void* context) = 0;

    /// Sorts by IComparable, null being the smallest item. Throws CCastError for an item that cannot be compared.
    virtual void sort(bool ascending) = 0;
};

/// A new empty array whose capacity grows by the given step; a step below 1 means the default.
P<IArray> createArray(int growthStep = IArray::kDefaultGrowthStep);

/// The items of the array, first to last.
inline P<IEnum> getEnum(const P<IArray>& array)
{
    return array->getEnum();
}

} // namespace orlo
