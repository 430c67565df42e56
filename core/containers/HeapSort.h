#pragma once

#include <cstddef>
#include <span>
#include <utility>

namespace orlo {

/// Sorts in place, ascending by a three-way comparison. Equal elements do not keep their order, but unlike std::sort
/// this leaves them in the same order everywhere, and a comparison that throws or contradicts itself loses nothing.
template <class T, class Compare>
void heapSort(std::span<T> elements, Compare compare)
{
    const auto siftDown = [&](std::size_t parent, std::size_t end) {
        for (std::size_t child = 2 * parent + 1; child < end; child = 2 * parent + 1) {
            if (child + 1 < end && compare(elements[child + 1], elements[child]) > 0)
                ++child;
            if (compare(elements[parent], elements[child]) >= 0)
                return;
            std::swap(elements[parent], elements[child]);
            parent = child;
        }
    };

    for (std::size_t parent = elements.size() / 2; parent > 1; --parent)
        siftDown(parent - 1, elements.size());
    for (std::size_t end = elements.size(); end > 1; --end) {
        siftDown(0, end);
        std::swap(elements[0], elements[end - 1]);
    }
}

} // namespace orlo
