#include "data/values/CFileTimes.h"

namespace orlo {

CFileTimes::CFileTimes(std::uint64_t creation, std::uint64_t lastAccess, std::uint64_t lastWrite, bool noZone)
    : m_creation(creation)
    , m_lastAccess(lastAccess)
    , m_lastWrite(lastWrite)
    , m_noZone(noZone)
{
}

void CFileTimes::setTimes(std::uint64_t creation, std::uint64_t lastAccess, std::uint64_t lastWrite)
{
    m_creation = creation;
    m_lastAccess = lastAccess;
    m_lastWrite = lastWrite;
}

CDateTime CFileTimes::toDate(std::uint64_t milliseconds) const
{
    const auto time = static_cast<std::int64_t>(milliseconds);
    return m_noZone ? CDateTime::fromUTCTimeMs(time) : CDateTime::fromLocalTimeMs(time);
}

} // namespace orlo
