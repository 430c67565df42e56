#pragma once

#include "lumo2_plugins/audio/FilterBank.h"

#include <cstddef>
#include <cstdint>

namespace lumo2::samplerateconverter {

/// Where an output frame's window begins in the input, and the row of the filter bank that weighs it.
struct Tap {
    std::int32_t frame;
    const std::int16_t* row;
};

/// Walks from output frame to output frame in exact steps of whole input frames, phases and ticks. A tick is the
/// smallest unit: a phase has as many as the target rate has frames in a second. All of it fits 32 bits.
class PhaseStepper {
public:
    /// Starts `ticks` ticks after the first input frame, less than one input frame.
    PhaseStepper(std::int64_t ticks, int sourceRate, int targetRate, const FilterBank& bank)
        : m_rows(bank.getRows())
        , m_ticksPerPhase(static_cast<std::uint32_t>(targetRate))
        , m_rowLength(bank.getRowLength())
        , m_frameStep(sourceRate / targetRate)
        , m_phaseStep(static_cast<std::uint32_t>(std::int64_t{sourceRate % targetRate} * kPhaseCount / targetRate))
        , m_tickStep(static_cast<std::uint32_t>(std::int64_t{sourceRate % targetRate} * kPhaseCount % targetRate))
        , m_phase(static_cast<std::uint32_t>(ticks / targetRate))
        , m_tick(static_cast<std::uint32_t>(ticks % targetRate))
    {
    }

    /// Returns the tap of the current output frame, and steps to the next.
    Tap next()
    {
        const Tap tap{m_frame, m_rows + static_cast<std::ptrdiff_t>(m_phase) * m_rowLength};
        m_tick += m_tickStep;
        const bool tickCarry = m_tick >= m_ticksPerPhase;
        m_tick -= tickCarry ? m_ticksPerPhase : 0;
        m_phase += m_phaseStep + tickCarry;
        const bool phaseCarry = m_phase >= kPhaseCount;
        m_phase -= phaseCarry ? kPhaseCount : 0;
        m_frame += m_frameStep + phaseCarry;
        return tap;
    }

private:
    static constexpr std::uint32_t kPhaseCount = FilterBank::kPhaseCount;

    const std::int16_t* m_rows;
    std::uint32_t m_ticksPerPhase;
    std::int32_t m_rowLength;
    std::int32_t m_frameStep;
    std::uint32_t m_phaseStep;
    std::uint32_t m_tickStep;

    std::int32_t m_frame = 0;
    std::uint32_t m_phase;
    std::uint32_t m_tick;
};

} // namespace lumo2::samplerateconverter
