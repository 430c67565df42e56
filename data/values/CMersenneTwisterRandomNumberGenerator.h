#pragma once

#include "core/object/CObject.h"
#include "core/object/P.h"
#include "core/runtime/Mutex.h"

#include <cstdint>
#include <random>

namespace orlo {

/// The MT19937 generator. Any thread may draw from it. Its numbers are predictable, so they make no secrets.
class CMersenneTwisterRandomNumberGenerator final : public CObject {
public:
    /// Seeds itself from the clock.
    CMersenneTwisterRandomNumberGenerator();

    /// Starts the sequence that belongs to `value`.
    void seed(std::uint32_t value);
    std::uint32_t next();

private:
    Mutex m_mutex;
    std::mt19937 m_engine;
};

/// The process-wide generator.
const P<CMersenneTwisterRandomNumberGenerator>& getRandomNumberGenerator();

} // namespace orlo
