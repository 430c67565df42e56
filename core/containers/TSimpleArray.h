#pragma once

#include "core/containers/RangeCheck.h"
#include "core/object/CObject.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace orlo {

/// The buffer behind the arrays. Its capacity grows by a fixed step, or straight to what is needed when that is more.
/// An index out of range throws CInvalidArgError.
template <class T>
class TSimpleArray : public CObject {
public:
    static constexpr int kDefaultGrowthStep = 10;
    static constexpr int kEnd = -1;
    static constexpr int kNotFound = -1;

    /// A step below 1 means the default.
    explicit TSimpleArray(int growthStep = kDefaultGrowthStep)
        : m_growthStep(growthStep < 1 ? kDefaultGrowthStep : growthStep)
    {
    }

    int getCount() const { return static_cast<int>(m_elements.size()); }
    int getCapacity() const { return static_cast<int>(m_elements.capacity()); }

    /// The elements in use, valid until the count or the capacity changes.
    std::span<T> elements() { return m_elements; }
    std::span<const T> elements() const { return m_elements; }

    const T& get(int index) const
    {
        checkRange(index, getCount() - 1, "TSimpleArray::get");
        return m_elements[index];
    }

    void set(int index, T element)
    {
        checkRange(index, getCount() - 1, "TSimpleArray::set");
        std::swap(m_elements[index], element);
    }

    /// The first position from `start` on whose element points to `object`, or kNotFound.
    int indexOf(const auto* object, int start = 0) const
    {
        checkNotNegative(start, "TSimpleArray::indexOf");
        const auto found = std::find_if(m_elements.begin() + std::min(start, getCount()), m_elements.end(),
                                        [object](const T& element) { return element.get() == object; });
        return found == m_elements.end() ? kNotFound : static_cast<int>(found - m_elements.begin());
    }

    /// The position that an insertion at `index` means: the count for kEnd.
    int insertionPoint(int index) const
    {
        const int position = index == kEnd ? getCount() : index;
        checkRange(position, getCount(), "TSimpleArray::insert");
        return position;
    }

    /// Elements that do not fit are dropped.
    void setCapacity(int capacity)
    {
        checkNotNegative(capacity, "TSimpleArray::setCapacity");
        if (std::cmp_greater(capacity, m_elements.max_size()))
            throw std::bad_alloc();
        if (capacity >= getCapacity()) {
            m_elements.reserve(static_cast<std::size_t>(capacity));
            return;
        }
        std::vector<T> smaller;
        smaller.reserve(static_cast<std::size_t>(capacity));
        std::move(m_elements.begin(), m_elements.begin() + std::min(capacity, getCount()), std::back_inserter(smaller));
        m_elements.swap(smaller);
    }

    void add(T element)
    {
        makeRoomFor(1);
        m_elements.push_back(std::move(element));
    }

    void insert(int index, T element)
    {
        const int position = insertionPoint(index);
        makeRoomFor(1);
        m_elements.insert(m_elements.begin() + position, std::move(element));
    }

    /// Inserts at the end when no element points to `existing`.
    void insertBefore(const auto* existing, T element) { insert(indexOf(existing), std::move(element)); }

    /// Inserts `count` default elements.
    void insertGap(int index, std::uint32_t count)
    {
        const int position = insertionPoint(index);
        makeRoomFor(count);
        m_elements.insert(m_elements.begin() + position, std::size_t{count}, T());
    }

    /// Puts the `count` elements from `source` on directly before the one at `target`, which may be the count.
    void moveRange(int target, int source, int count)
    {
        checkRange(target, getCount(), "TSimpleArray::moveRange");
        checkRange(count, getCount(), "TSimpleArray::moveRange");
        checkRange(source, getCount() - count, "TSimpleArray::moveRange");
        const auto first = m_elements.begin();
        if (target < source)
            std::rotate(first + target, first + source, first + source + count);
        else if (target > source + count)
            std::rotate(first + source, first + source + count, first + target);
    }

    void move(int target, int source) { moveRange(target, source, 1); }

    /// Moves the element before the one at `index`, or inserts it there when it is new.
    void moveTo(int index, T element)
    {
        const int source = indexOf(element.get());
        if (source == kNotFound)
            insert(index, std::move(element));
        else
            move(insertionPoint(index), source);
    }

protected:
    /// Removes the element and hands it over, so that its release finds the array in order.
    T take(int index)
    {
        checkRange(index, getCount() - 1, "TSimpleArray::removeAt");
        T element = std::move(m_elements[index]);
        m_elements.erase(m_elements.begin() + index);
        return element;
    }

    /// Removes the elements from `first` on, and only then releases them.
    void releaseRange(int first)
    {
        const auto begin = m_elements.begin() + first;
        const std::vector<T> released(std::make_move_iterator(begin), std::make_move_iterator(m_elements.end()));
        m_elements.erase(begin, m_elements.end());
    }

    /// As releaseRange(0), but it cannot fail.
    void releaseAll()
    {
        std::vector<T> released = std::exchange(m_elements, {});
        released.clear();
        if (m_elements.empty())
            m_elements.swap(released);
    }

private:
    void makeRoomFor(std::uint32_t added)
    {
        const int needed = grownSize(getCount(), added);
        if (needed > getCapacity())
            setCapacity(std::max(needed, grownSize(getCapacity(), static_cast<std::uint32_t>(m_growthStep))));
    }

    std::vector<T> m_elements;
    int m_growthStep;
};

} // namespace orlo
