#pragma once

#include <iterator>
#include <type_traits>
#include <utility>

namespace orlo {

/// Lets a range-based for loop run, once, over a function that gives a std::optional value until it gives none.
template <class Pull>
class TPullRange {
public:
    class Iterator {
    public:
        explicit Iterator(TPullRange& range)
            : m_range(&range)
        {
        }

        const auto& operator*() const { return *m_range->m_current; }
        void operator++() { m_range->advance(); }
        bool operator==(std::default_sentinel_t) const { return !m_range->m_current; }

    private:
        TPullRange* m_range;
    };

    explicit TPullRange(Pull pull)
        : m_pull(std::move(pull))
    {
    }

    Iterator begin()
    {
        advance();
        return Iterator(*this);
    }

    std::default_sentinel_t end() const { return {}; }

private:
    void advance()
    {
        // Letting go of a value may change what comes next.
        m_current.reset();
        m_current = m_pull();
    }

    Pull m_pull;
    std::invoke_result_t<Pull&> m_current;
};

} // namespace orlo
