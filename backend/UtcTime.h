#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Times of the back end are milliseconds since 1970-01-01 UTC.
namespace backend {

std::int64_t SystemNowMillis();
// "20240307": the UTC day of the instant, as the log collections name it.
std::string UtcDayStamp(std::int64_t millis);
// "2024-03-07T23:30:00.000Z".
std::string UtcIsoTime(std::int64_t millis);
// Reads "2024-03-07" (midnight UTC) or "2024-03-07T23:30:00Z"; none otherwise.
std::optional<std::int64_t> ParseUtcTime(const std::string& text);

}  // namespace backend
