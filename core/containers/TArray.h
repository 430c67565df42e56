#pragma once

#include "core/containers/Enumeration.h"
#include "core/containers/HeapSort.h"
#include "core/containers/IArray.h"
#include "core/containers/ItemOrder.h"
#include "core/containers/TArrayEnum.h"

namespace orlo {

/// The operations that IArray and IConstArray have in common. `Item` is IBase for the one, const IBase for the other.
template <class Interface, class Item>
class TArray : public CObject, public virtual Interface {
public:
    using Enum = EnumFor<Item>;
    using CConstEnum = TArrayEnum<IConstEnum, Item>;

    void add(P<Item> item) override { m_storage->add(std::move(item)); }
    void addAll(Enum& items) override { insertAll(IArray::kEnd, items); }
    void insert(int index, P<Item> item) override { m_storage->insert(index, std::move(item)); }
    void insertAll(int index, Enum& items) override;
    void insertAll(int index, const IArray& items) override { insertArray(index, items); }

    void insertBefore(const IBase* existing, P<Item> item) override
    {
        m_storage->insertBefore(existing, std::move(item));
    }

    void insertAllBefore(const IBase* existing, Enum& items) override { insertAll(indexOf(existing), items); }
    void insertAllBefore(const IBase* existing, const IArray& items) override { insertAll(indexOf(existing), items); }
    bool remove(const IBase* item) override { return m_storage->remove(item); }
    void removeAt(int index) override { m_storage->removeAt(index); }
    void removeAll(Enum& items) override;
    void removeAll() override { clear(); }
    void moveTo(int index, P<Item> item) override { m_storage->moveTo(index, std::move(item)); }
    void move(int target, int source) override { m_storage->move(target, source); }
    int indexOf(const IBase* item) const override { return m_storage->indexOf(item); }
    int indexOf(int start, const IBase* item) const override { return m_storage->indexOf(item, start); }
    void setCount(int count) override { m_storage->setCount(count); }
    int getCount() const override { return m_storage->getCount(); }
    Item* get(int index) const override { return m_storage->get(index).get(); }
    void set(int index, P<Item> item) override { m_storage->set(index, std::move(item)); }
    int getSize() const override { return getCount(); }
    P<IConstEnum> getConstEnum() const override { return enumerate<CConstEnum>(Direction::firstToLast); }
    bool contains(const IBase* item) const override { return indexOf(item) != IArray::kNotFound; }
    bool isEmpty() const override { return getCount() == 0; }
    void clear() override { m_storage->clear(); }
    void trimToSize() override { m_storage->setCapacity(getCount()); }
    Item* getAt(int index) const override { return get(index); }
    void sort(IArray::CompareFunction compare, void* context) override;
    void sort(bool ascending) override { sort(ascending ? compareAscending : compareDescending, nullptr); }

protected:
    explicit TArray(int growthStep)
        : m_storage(newObject<TCleaningSimpleArray<P<Item>>>(growthStep))
    {
    }

    template <class Enumerator>
    P<Enumerator> enumerate(Direction direction) const
    {
        return newObject<Enumerator>(m_storage, direction);
    }

    void insertArray(int index, const auto& items)
    {
        insertCounted(index, static_cast<std::uint32_t>(items.getCount()), [&](int i) { return items.get(i); });
    }

private:
    void insertCounted(int index, std::uint32_t count, auto itemAt)
    {
        // The new items gather at the end first, because their source may be this very array.
        const int position = m_storage->insertionPoint(index);
        const int first = getCount();
        m_storage->insertGap(first, count);
        const int added = getCount() - first;
        try {
            for (int i = 0; i < added; ++i)
                m_storage->set(first + i, itemAt(i));
        } catch (...) {
            m_storage->moveRange(position, first, added);
            throw;
        }
        m_storage->moveRange(position, first, added);
    }

    P<TCleaningSimpleArray<P<Item>>> m_storage;
};

template <class Interface, class Item>
void TArray<Interface, Item>::insertAll(int index, Enum& items)
{
    if (const std::uint32_t count = items.getCount(); count != Enum::kUnknownCount) {
        insertCounted(index, count, [&](int) { return takeNext(items); });
        return;
    }
    for (int position = m_storage->insertionPoint(index); items.hasNext(); ++position)
        insert(position, takeNext(items));
}

template <class Interface, class Item>
void TArray<Interface, Item>::removeAll(Enum& items)
{
    while (items.hasNext())
        remove(takeNext(items).get());
}

template <class Interface, class Item>
void TArray<Interface, Item>::sort(IArray::CompareFunction compare, void* context)
{
    heapSort(m_storage->elements(),
             [=](const P<Item>& a, const P<Item>& b) { return compare(a.get(), b.get(), context); });
}

} // namespace orlo
