#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace orlo {

/// A few recently used items, found by a hash. Each hash has two places, so that two frequent items of one hash both
/// stay; a new item takes the place of the one that was used less recently.
template <class Item, std::size_t Pairs>
class RecentItems {
public:
    /// The item that `matches`, and true; otherwise the place for a new item, and false.
    template <class Matches>
    std::pair<Item&, bool> find(std::uint32_t hash, Matches matches)
    {
        // Hashes of pointers differ little in their lowest bits, which alone would pick the pair.
        Pair& pair = m_pairs[(hash ^ hash >> 16) % Pairs];
        for (std::size_t place = 0; place < pair.items.size(); ++place) {
            if (matches(pair.items[place])) {
                pair.latest = place;
                return {pair.items[place], true};
            }
        }
        pair.latest = 1 - pair.latest;
        return {pair.items[pair.latest], false};
    }

    void clear() { m_pairs = {}; }

private:
    struct Pair {
        std::array<Item, 2> items;
        std::size_t latest = 0;
    };
    std::array<Pair, Pairs> m_pairs{};
};

} // namespace orlo
