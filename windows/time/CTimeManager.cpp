#include "windows/time/CTimeManager.h"

#include "core/runtime/CGlobalObjFactory.h"
#include "core/text/String.h"
#include "windows/time/DaylightRule.h"
#include "windows/time/FileTime.h"
#include "windows/time/SystemTime.h"

#include <string>

namespace orlo::win32 {
namespace {

constexpr std::int64_t kMillisecond = 1000;
constexpr std::int64_t kMinute = 60'000 * kMillisecond;

/// How far the conversion moves the time; empty when the function is missing or fails.
std::optional<std::int64_t> shiftOf(ZoneFunctions::Convert* convert, const TIME_ZONE_INFORMATION* zone,
                                    std::int64_t time)
{
    const auto from = toSystemTime(time);
    SYSTEMTIME to;
    if (!convert || !from || !convert(zone, &*from, &to))
        return std::nullopt;

    const auto before = toMicroseconds(*from);
    const auto after = toMicroseconds(to);
    return before && after ? std::optional(*after - *before) : std::nullopt;
}

TimeFields convertFields(ZoneFunctions::Convert* convert, const TIME_ZONE_INFORMATION* zone, const TimeFields& fields)
{
    const SYSTEMTIME from = toSystemTime(fields);
    SYSTEMTIME to;
    return convert && convert(zone, &from, &to) ? toFieldsToTheSecond(to) : fields;
}

String formatWith(decltype(&GetDateFormatW) format, DWORD flags, std::int64_t time)
{
    const auto fields = toSystemTime(time);
    if (!fields)
        return {};

    const int size = format(LOCALE_USER_DEFAULT, flags, &*fields, nullptr, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    if (size == 0 || format(LOCALE_USER_DEFAULT, flags, &*fields, nullptr, text.data(), size) == 0)
        return {};
    return String::fromWChars(text.c_str());
}

P<ITimeManager> createTimeManager()
{
    return newObject<CTimeManager>();
}

} // namespace

CTimeManager::CTimeManager(const ZoneFunctions& functions)
    : m_functions(functions)
{
}

std::int64_t CTimeManager::getTimeMs() const
{
    return getTime() / kMillisecond;
}

std::int64_t CTimeManager::getTime() const
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return fileTimeToMicroseconds(now);
}

TimeFields CTimeManager::getLocalTimeFields() const
{
    const std::int64_t now = getTime();
    const std::int64_t offset = getZoneOffsetAt(now);
    TimeFields fields = toFieldsToTheSecond(toSystemTime(now + offset).value_or(SYSTEMTIME{}));
    fields.offsetMinutes = static_cast<int>(offset / kMinute);
    return fields;
}

TimeFields CTimeManager::getUTCTimeFields() const
{
    SYSTEMTIME now;
    GetSystemTime(&now);
    return toFieldsToTheSecond(now);
}

TimeFields CTimeManager::localFieldsToUTCFields(const TimeFields& local) const
{
    return convertFields(m_functions.localToUTC, nullptr, local);
}

TimeFields CTimeManager::utcFieldsToLocalFields(const TimeFields& utc) const
{
    TIME_ZONE_INFORMATION zone;
    const bool knowsYear =
        m_functions.getZoneForYear && m_functions.getZoneForYear(toSystemTime(utc).wYear, nullptr, &zone);
    return convertFields(m_functions.utcToLocal, knowsYear ? &zone : nullptr, utc);
}

TimeFields CTimeManager::toLocalFieldsMs(std::int64_t timeMs) const
{
    return toLocalFields(timeMs * kMillisecond);
}

TimeFields CTimeManager::toLocalFields(std::int64_t time) const
{
    const std::int64_t offset = getZoneOffsetAt(time);
    TimeFields fields = toUTCFields(time + offset);
    fields.zoneOffset = getZoneOffset();
    fields.appliedOffset = offset;
    return fields;
}

TimeFields CTimeManager::toUTCFieldsMs(std::int64_t timeMs) const
{
    return toUTCFields(timeMs * kMillisecond);
}

TimeFields CTimeManager::toUTCFields(std::int64_t time) const
{
    const auto calendar = toSystemTime(time);
    if (!calendar)
        return {};

    TimeFields fields = toFieldsToTheSecond(*calendar);
    fields.millisecond = calendar->wMilliseconds;
    fields.microsecond = static_cast<int>(time - toMicroseconds(*calendar).value_or(time));
    return fields;
}

std::int64_t CTimeManager::fromLocalFields(TimeFields fields) const
{
    const auto local = toMicroseconds(toSystemTime(fields));
    return local ? localToUTC(*local) : 0;
}

std::int64_t CTimeManager::fromLocalFieldsMs(TimeFields fields) const
{
    return fromLocalFields(fields) / kMillisecond;
}

std::int64_t CTimeManager::fromUTCFieldsMs(TimeFields& fields) const
{
    return fromUTCFields(fields) / kMillisecond;
}

std::int64_t CTimeManager::fromUTCFields(TimeFields& fields) const
{
    const auto time = toMicroseconds(toSystemTime(fields));
    if (time)
        fields.dayOfWeek = toUTCFields(*time).dayOfWeek;
    return time.value_or(0);
}

std::int64_t CTimeManager::getZoneOffset() const
{
    return baseOffset(getZone());
}

std::int64_t CTimeManager::getZoneOffsetAt(std::int64_t utc) const
{
    const auto shift = shiftOf(m_functions.utcToLocal, nullptr, utc);
    return shift ? *shift : offsetAtUTC(getZone(), utc);
}

std::int64_t CTimeManager::utcToLocal(std::int64_t utc) const
{
    return utc + getZoneOffsetAt(utc);
}

std::int64_t CTimeManager::localToUTC(std::int64_t local) const
{
    const TIME_ZONE_INFORMATION zone = getZone();
    const auto shift = shiftOf(m_functions.localToUTC, &zone, local);
    return shift ? local + *shift : local - offsetAtLocalTime(zone, local);
}

String CTimeManager::formatDate(std::int64_t time) const
{
    return formatWith(&GetDateFormatW, DATE_SHORTDATE, time);
}

String CTimeManager::formatTime(std::int64_t time) const
{
    return formatWith(&GetTimeFormatW, TIME_NOSECONDS, time);
}

String CTimeManager::formatDateTime(std::int64_t time) const
{
    const String date = formatDate(time);
    const String clock = formatTime(time);
    return date->isEmpty() || clock->isEmpty() ? date : date + L" " + clock;
}

TIME_ZONE_INFORMATION CTimeManager::getZone() const
{
    TIME_ZONE_INFORMATION zone{};
    m_functions.getZone(&zone);
    return zone;
}

} // namespace orlo::win32

const orlo::P<orlo::ITimeManager>& orlo::getTimeManager()
{
    return globalObject<win32::createTimeManager>();
}
