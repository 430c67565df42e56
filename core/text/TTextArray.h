#pragma once

namespace orlo {

/// A borrowed list of needles: `const wchar_t*`, `const char*` (Latin-1) or `const IString*`.
template <class Item>
struct TTextArray {
    /// A count of -1 means up to the first null item.
    constexpr TTextArray(const Item* first, int itemCount)
        : items(first)
        , count(itemCount)
    {
    }

    template <int Count>
    constexpr TTextArray(const Item (&all)[Count])
        : TTextArray(all, Count)
    {
    }

    /// The number of items, which is counted once and then kept.
    int measure() const
    {
        if (count < 0) {
            int found = 0;
            while (items[found])
                ++found;
            count = found;
        }
        return count;
    }

    const Item* items;
    mutable int count;
};

} // namespace orlo
