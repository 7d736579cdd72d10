/*
 * Turns stats figures into short texts and chart bars; the functions share no state and can be
 * called in any order.
 */
#include "stats/StatsText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace wopple {

std::string PlayTimeText(double seconds) {
  // Rounding comes before the choice of unit, so 59.6 becomes 60 and reads "1m 00s", not "60s".
  const long long s = std::llround(std::max(0.0, seconds));
  char text[32];
  if (s < 60) std::snprintf(text, sizeof text, "%llds", s);
  else if (s < 3600) std::snprintf(text, sizeof text, "%lldm %02llds", s / 60, s % 60);
  else std::snprintf(text, sizeof text, "%lldh %02lldm", s / 3600, s / 60 % 60);
  return text;
}

std::string CauseText(const std::string& cause) {
  if (cause != "fall" && cause != "quit" && cause != "unknown") return cause;
  std::string text = cause;
  text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

std::vector<std::pair<std::string, long long>> ChartRows(const std::vector<std::pair<std::string, long long>>& deaths,
                                                         size_t rows) {
  // Zero rows means no limit here, which also keeps rows - 1 below from wrapping round.
  if (deaths.size() <= rows || rows == 0) return deaths;
  // With three rows, counts of 9, 5, 3, 2 and 1 keep 9 and 5 and give Other 6. The input must come
  // sorted, the most first.
  std::vector<std::pair<std::string, long long>> shown(deaths.begin(), deaths.begin() + static_cast<long>(rows - 1));
  long long other = 0;
  for (size_t i = rows - 1; i < deaths.size(); ++i) other += deaths[i].second;
  shown.emplace_back("Other", other);
  return shown;
}

std::string DayOfMonthText(const std::string& day) {
  if (day.size() < 10) return day;
  // A leading zero is dropped: "2026-03-05" gives "5".
  return day[8] == '0' ? day.substr(9, 1) : day.substr(8, 2);
}

}  // namespace wopple
