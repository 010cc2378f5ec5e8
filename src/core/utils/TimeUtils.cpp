/*
 * Converts between epoch milliseconds and calendar dates, and formats dates for display. The
 * current time comes from the engine's clock through GetEpochTimeMills, and the other readings of
 * "now" build on it. Date strings and weekdays are worked out in UTC through DayOf; only
 * GetLocalDateTime applies the device's offset.
 */
#include "core/utils/TimeUtils.h"

#include "engine/io/Device.h"
#include "engine/runtime/Time.h"

#include <fmt/format.h>
#include <span>
#include <unicode/dtfmtsym.h>

namespace chrono = std::chrono;

namespace {

chrono::sys_days DayOf(std::int64_t epochTime) {
    // Floor, unlike truncation, puts -1 ms on 31 December 1969 and not on 1 January 1970.
    return chrono::floor<chrono::days>(TimeUtils::GetDateTimeFromEpochTime(epochTime));
}

int UtcOffsetMinutes() {
    return Engine::Services::Get<Engine::Clock>().UtcOffsetMinutes();
}

std::string MonthName(chrono::month month) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(Engine::Services::Get<Engine::Device>().Facts().language.c_str());
    const icu::DateFormatSymbols symbols(locale, status);
    std::int32_t count = 0;
    const icu::UnicodeString* first = symbols.getMonths(count);
    // If ICU fails the span is empty, and the month falls back to its number, such as "3".
    const std::span names(first, U_SUCCESS(status) ? count : 0);
    const auto number = static_cast<std::size_t>(static_cast<unsigned>(month));
    std::string name;
    return number <= names.size() ? names[number - 1].toUTF8String(name) : std::to_string(number);
}

} // namespace

std::int64_t TimeUtils::GetEpochTimeMills() {
    return Engine::Time::EpochMilliseconds();
}

std::int64_t TimeUtils::GetEpochTimeSeconds() {
    return GetEpochTimeMills() / 1000;
}

TimeUtils::DateTime TimeUtils::GetLocalDateTime() {
    // The offset is added to the value itself, so converting this result back to a time stamp does
    // not give the UTC instant.
    return GetDateTimeFromEpochTime(GetEpochTimeMills()) + chrono::minutes(UtcOffsetMinutes());
}

int TimeUtils::GetUTCOffsetHours() {
    // An offset of 330 minutes gives 5, and -210 gives -3.
    return UtcOffsetMinutes() / 60;
}

std::int64_t TimeUtils::GetTimeMills(int year, int month, int day) {
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The extra second keeps 1 January 1970 apart from the failure value: it gives 1000, not 0. A
    // date such as 30 February fails ok().
    return date.ok() && year >= 1970 ? ConvertDateTimeToEpochTime(chrono::sys_days(date) + chrono::seconds(1)) : 0;
}

TimeUtils::DateTime TimeUtils::GetDateTimeFromEpochTime(std::int64_t eventTime) {
    return DateTime(chrono::milliseconds(eventTime));
}

double TimeUtils::MillisecondsToSeconds(std::int64_t ms) {
    return static_cast<double>(ms) / 1000;
}

std::string TimeUtils::GetDateStringFromEpochTime(std::int64_t eventTime) {
    const chrono::year_month_day date = DayOf(eventTime);
    return fmt::format("{} {} {:04}", static_cast<unsigned>(date.day()), MonthName(date.month()),
                       static_cast<int>(date.year()));
}

std::string TimeUtils::GetDateStringAsNumberFormatFromEpochTime(std::int64_t eventTime) {
    const chrono::year_month_day date = DayOf(eventTime);
    return fmt::format("{}.{:02}.{:02}", static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                       static_cast<int>(date.year()) % 100);
}

int TimeUtils::GetDayOfTheWeek(int offset) {
    // Weekday arithmetic wraps around the week, also for negative offsets: Monday (1) with -2
    // gives Saturday (6).
    return static_cast<int>((chrono::weekday(DayOf(GetEpochTimeMills())) + chrono::days(offset)).c_encoding());
}
