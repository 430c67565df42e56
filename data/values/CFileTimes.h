#pragma once

#include "core/object/CObject.h"
#include "data/values/IFileTimes.h"

#include <cstdint>

namespace orlo {

/// File times that are known in advance.
class CFileTimes : public CObject, public virtual IFileTimes {
public:
    /// The times are in milliseconds. With `noZone` the dates come in UTC, without it in local time.
    CFileTimes(std::uint64_t creation, std::uint64_t lastAccess, std::uint64_t lastWrite, bool noZone);

    CDateTime getCreationTime() const override { return toDate(m_creation); }
    CDateTime getLastAccessTime() const override { return toDate(m_lastAccess); }
    CDateTime getLastWriteTime() const override { return toDate(m_lastWrite); }

    std::uint64_t getCreationTimeValue() const override { return m_creation; }
    std::uint64_t getLastAccessTimeValue() const override { return m_lastAccess; }
    std::uint64_t getLastWriteTimeValue() const override { return m_lastWrite; }

protected:
    /// For a derived class that finds the times out while it is constructed.
    void setTimes(std::uint64_t creation, std::uint64_t lastAccess, std::uint64_t lastWrite);

private:
    CDateTime toDate(std::uint64_t milliseconds) const;

    std::uint64_t m_creation;
    std::uint64_t m_lastAccess;
    std::uint64_t m_lastWrite;
    bool m_noZone;
};

} // namespace orlo
