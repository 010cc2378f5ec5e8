#pragma once

#include <chrono>
#include <cstdint>
#include <string>

/// Time stamps are milliseconds since 1970 began, in UTC.
namespace TimeUtils {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

std::int64_t GetEpochTimeMills();
std::int64_t GetEpochTimeSeconds();

/// What the device's wall clock shows.
DateTime GetLocalDateTime();

/// Whole hours, truncated toward zero.
int GetUTCOffsetHours();

/// One second into that day; 0 for a day before 1970 or one that does not exist.
std::int64_t GetTimeMills(int year, int month, int day);

DateTime GetDateTimeFromEpochTime(std::int64_t eventTime);

template <class Duration>
std::int64_t ConvertDateTimeToEpochTime(std::chrono::sys_time<Duration> date) {
    return std::chrono::round<std::chrono::milliseconds>(date.time_since_epoch()).count();
}

double MillisecondsToSeconds(std::int64_t ms);

/// As "5 March 2021", with the month in the device's language.
std::string GetDateStringFromEpochTime(std::int64_t eventTime);

/// As "5.03.21".
std::string GetDateStringAsNumberFormatFromEpochTime(std::int64_t eventTime);

/// The weekday `offset` days from today in UTC, from 0 for Sunday to 6.
int GetDayOfTheWeek(int offset = 0);

} // namespace TimeUtils
