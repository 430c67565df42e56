#pragma once

#include "core/containers/IArray.h"

namespace orlo {

/// A growable list of read-only objects. Every operation behaves as its namesake in IArray.
class IConstArray : public virtual IBase {
public:
    virtual void add(PC<IBase> item) = 0;
    virtual void addAll(IConstEnum& items) = 0;
    virtual void insert(int index, PC<IBase> item) = 0;
    virtual void insertAll(int index, IConstEnum& items) = 0;
    virtual void insertAll(int index, const IConstArray& items) = 0;
    virtual void insertAll(int index, const IArray& items) = 0;
    virtual void insertBefore(const IBase* existing, PC<IBase> item) = 0;
    virtual void insertAllBefore(const IBase* existing, IConstEnum& items) = 0;
    virtual void insertAllBefore(const IBase* existing, const IConstArray& items) = 0;
    virtual void insertAllBefore(const IBase* existing, const IArray& items) = 0;
    virtual bool remove(const IBase* item) = 0;
    virtual void removeAt(int index) = 0;
    virtual void removeAll(IConstEnum& items) = 0;
    virtual void removeAll() = 0;
    virtual void moveTo(int index, PC<IBase> item) = 0;
    virtual void move(int target, int source) = 0;
    virtual int indexOf(const IBase* item) const = 0;
    virtual int indexOf(int start, const IBase* item) const = 0;
    virtual int getCount() const = 0;
    virtual void setCount(int count) = 0;
    virtual int getSize() const = 0;
    virtual const IBase* get(int index) const = 0;
    virtual void set(int index, PC<IBase> item) = 0;
    virtual P<IConstEnum> getConstEnum() const = 0;
    virtual bool contains(const IBase* item) const = 0;
    virtual bool isEmpty() const = 0;
    virtual void clear() = 0;
    virtual void trimToSize() = 0;
    virtual const IBase* getAt(int index) const = 0;
    virtual void sort(IArray::CompareFunction compare, void* context) = 0;
    virtual void sort(bool ascending) = 0;
};

/// The items of the array, first to last.
inline P<IConstEnum> getEnum(const P<IConstArray>& array)
{
    return array->getConstEnum();
}

} // namespace orlo
