#pragma once

#include "core/containers/TSimpleArray.h"

namespace orlo {

/// A TSimpleArray that can also shrink. An element has left the array by the time it is released, so the destructor
/// that this may run is free to use the array.
template <class T>
class TCleaningSimpleArray final : public TSimpleArray<T> {
public:
    using TSimpleArray<T>::TSimpleArray;

    /// Removes the first element that points to `object`; false when there is none.
    bool remove(const auto* object)
    {
        const int index = this->indexOf(object);
        if (index == this->kNotFound)
            return false;
        removeAt(index);
        return true;
    }

    void removeAt(int index) { this->take(index); }

    /// Drops elements from the end, or adds default ones. The capacity never shrinks.
    void setCount(int count)
    {
        checkNotNegative(count, "TCleaningSimpleArray::setCount");
        if (count > this->getCount())
            this->insertGap(this->kEnd, static_cast<std::uint32_t>(count - this->getCount()));
        else
            this->releaseRange(count);
    }

    void clear() { this->releaseAll(); }
};

} // namespace orlo
