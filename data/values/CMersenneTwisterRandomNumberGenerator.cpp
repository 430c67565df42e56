#include "data/values/CMersenneTwisterRandomNumberGenerator.h"

#include "core/platform/ITimeManager.h"
#include "core/runtime/CGlobalObjFactory.h"

namespace orlo {
namespace {

P<CMersenneTwisterRandomNumberGenerator> createRandomNumberGenerator()
{
    return newObject<CMersenneTwisterRandomNumberGenerator>();
}

} // namespace

CMersenneTwisterRandomNumberGenerator::CMersenneTwisterRandomNumberGenerator()
    : m_engine(static_cast<std::uint32_t>(getTimeManager()->getTimeMs()))
{
}

void CMersenneTwisterRandomNumberGenerator::seed(std::uint32_t value)
{
    const CMutexLock lock(m_mutex);
    m_engine.seed(value);
}

std::uint32_t CMersenneTwisterRandomNumberGenerator::next()
{
    const CMutexLock lock(m_mutex);
    return static_cast<std::uint32_t>(m_engine());
}

const P<CMersenneTwisterRandomNumberGenerator>& getRandomNumberGenerator()
{
    return globalObject<createRandomNumberGenerator>();
}

} // namespace orlo
