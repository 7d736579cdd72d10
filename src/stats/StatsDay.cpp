/*
 * Supplies the current time and turns a moment into a UTC date text that sorts by date.
 */
#include "stats/StatsDay.h"

#include <cstdio>

namespace wopple {

WallClock SystemWallClock() {
  return [] { return std::chrono::system_clock::now(); };
}

std::string UtcDay(std::chrono::system_clock::time_point at, int daysBefore) {
  using namespace std::chrono;
  // Subtracting whole days before the calendar conversion takes care of month ends: 2026-03-05
  // less 6 days is 2026-02-27.
  const year_month_day day{floor<days>(at) - days(daysBefore)};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                static_cast<unsigned>(day.day()));
  return text;
}

}  // namespace wopple
