#pragma once

#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <utility>
#include <vector>

namespace orlo {

/// A chained hash table whose order depends on nothing but the hashes and the order of insertion.
/// `Key` is a handle to something with hashCode(), and has ==.
template <class Key, class Value>
class TSimpleHashTable {
public:
    std::size_t getCount() const { return m_entryCount; }

    /// Null when the key is absent.
    const Value* find(const Key& key) const { return findIn(*this, key, key->hashCode()); }

    /// The key's value, default-constructed when the key is new, and whether it is.
    std::pair<Value&, bool> insert(const Key& key)
    {
        const std::uint32_t hash = key->hashCode();
        if (Value* value = findIn(*this, key, hash))
            return {*value, false};

        if (static_cast<double>(m_entryCount + 1) >= static_cast<double>(m_buckets.size()) * kLoadFactor)
            grow();
        Chain& chain = m_buckets[hash % m_buckets.size()];
        chain.push_front({hash, key, Value()});
        ++m_entryCount;
        return {chain.front().value, true};
    }

    /// False when the key is absent. As in clear(), the table is in order again before a value is destroyed.
    bool remove(const Key& key)
    {
        if (m_buckets.empty())
            return false;
        const std::uint32_t hash = key->hashCode();
        Chain& chain = m_buckets[hash % m_buckets.size()];
        for (auto before = chain.before_begin(); std::next(before) != chain.end(); ++before) {
            if (std::next(before)->matches(key, hash)) {
                Chain removed;
                moveToFront(removed, chain, before);
                --m_entryCount;
                return true;
            }
        }
        return false;
    }

    void clear()
    {
        m_entryCount = 0;
        const std::vector<Chain> removed = std::exchange(m_buckets, {});
    }

    /// Calls `visit` with every value: bucket by bucket, each chain from its head.
    void forEach(auto visit) const
    {
        for (const Chain& chain : m_buckets) {
            for (const Node& node : chain)
                visit(node.value);
        }
    }

private:
    static constexpr double kLoadFactor = 0.8;
    static constexpr std::size_t kGrowthFactor = 2;
    static constexpr std::size_t kFirstBucketCount = 10;

    struct Node {
        std::uint32_t hash;
        Key key;
        Value value;

        bool matches(const Key& otherKey, std::uint32_t otherHash) const
        {
            return hash == otherHash && key == otherKey;
        }
    };

    using Chain = std::forward_list<Node>;

    static auto findIn(auto& table, const Key& key, std::uint32_t hash) -> decltype(&table.m_buckets[0].front().value)
    {
        if (table.m_buckets.empty())
            return nullptr;
        for (auto& node : table.m_buckets[hash % table.m_buckets.size()]) {
            if (node.matches(key, hash))
                return &node.value;
        }
        return nullptr;
    }

    static void moveToFront(Chain& target, Chain& source, typename Chain::const_iterator before)
    {
        target.splice_after(target.before_begin(), source, before);
    }

    void grow()
    {
        std::vector<Chain> grown(m_buckets.empty() ? kFirstBucketCount : m_buckets.size() * kGrowthFactor);
        for (Chain& chain : m_buckets) {
            while (!chain.empty())
                moveToFront(grown[chain.front().hash % grown.size()], chain, chain.before_begin());
        }
        m_buckets = std::move(grown);
    }

    std::vector<Chain> m_buckets;
    std::size_t m_entryCount = 0;
};

} // namespace orlo
