#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace lumo2::samplerateconverter {

/// The low-pass filter of one rate conversion: a Kaiser-windowed sinc that cuts off at half the lower rate, sampled
/// once for each of the positions ("phases") that an output frame can take between two input frames.
class FilterBank {
public:
    static constexpr int kPhaseBits = 10;
    static constexpr int kPhaseCount = 1 << kPhaseBits;
    static constexpr int kFractionBits = 15;
    /// Rows are padded in front with zeros to a multiple of this many coefficients.
    static constexpr int kRowAlignment = 8;

    FilterBank(int sourceRate, int targetRate);

    /// The bank of these rates, shared by all who use it, and kept a while after (see CFilterBankCache). For any
    /// thread.
    static std::shared_ptr<const FilterBank> forRates(int sourceRate, int targetRate);

    int getRowLength() const { return m_rowLength; }

    /// The column that weighs the input frame at or just before the output frame.
    int getCentre() const { return m_rowLength - m_reach - 1; }

    /// The rows, phase after phase, each beginning on a boundary of `kRowAlignment` coefficients. Coefficients are
    /// stored negated, because 16 bits hold -1.0 but not 1.0. The magnitudes of a row add up to less than 2.0, so no
    /// sum of products overflows 32 bits.
    const std::int16_t* getRows() const { return m_rows.data(); }

private:
    template <class T>
    struct AlignedAllocator {
        using value_type = T;
        static constexpr std::align_val_t kAlignment{kRowAlignment * sizeof(T)};

        AlignedAllocator() = default;
        template <class U>
        explicit AlignedAllocator(const AlignedAllocator<U>& /*other*/)
        {
        }

        T* allocate(std::size_t count) { return static_cast<T*>(::operator new(count * sizeof(T), kAlignment)); }
        void deallocate(T* elements, std::size_t /*count*/) { ::operator delete(elements, kAlignment); }
        bool operator==(const AlignedAllocator&) const = default;
    };

    int m_reach; ///< Input frames that count on either side of an output frame.
    int m_rowLength;
    std::vector<std::int16_t, AlignedAllocator<std::int16_t>> m_rows;
};

} // namespace lumo2::samplerateconverter
