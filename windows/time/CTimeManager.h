#pragma once

#include "core/object/CObject.h"
#include "core/platform/ITimeManager.h"
#include "windows/time/ZoneFunctions.h"

namespace orlo::win32 {

/// The clock and the calendar of Windows. Where a zone function is missing or fails, the zone's rule is applied by
/// hand.
class CTimeManager final : public CObject, public virtual ITimeManager {
public:
    explicit CTimeManager(const ZoneFunctions& functions = ZoneFunctions::of(getWindowsVersion()));

    std::int64_t getTimeMs() const override;
    std::int64_t getTime() const override;
    TimeFields getLocalTimeFields() const override;
    TimeFields getUTCTimeFields() const override;
    TimeFields localFieldsToUTCFields(const TimeFields& local) const override;
    TimeFields utcFieldsToLocalFields(const TimeFields& utc) const override;
    TimeFields toLocalFieldsMs(std::int64_t timeMs) const override;
    TimeFields toLocalFields(std::int64_t time) const override;
    TimeFields toUTCFieldsMs(std::int64_t timeMs) const override;
    TimeFields toUTCFields(std::int64_t time) const override;
    std::int64_t fromLocalFields(TimeFields fields) const override;
    std::int64_t fromLocalFieldsMs(TimeFields fields) const override;
    std::int64_t fromUTCFieldsMs(TimeFields& fields) const override;
    std::int64_t fromUTCFields(TimeFields& fields) const override;
    std::int64_t getZoneOffset() const override;
    std::int64_t getZoneOffsetAt(std::int64_t utc) const override;
    std::int64_t utcToLocal(std::int64_t utc) const override;
    std::int64_t localToUTC(std::int64_t local) const override;
    String formatDate(std::int64_t time) const override;
    String formatTime(std::int64_t time) const override;
    String formatDateTime(std::int64_t time) const override;

private:
    TIME_ZONE_INFORMATION getZone() const;

    const ZoneFunctions m_functions;
};

} // namespace orlo::win32
