#pragma once
#include <string>
#include <utility>
#include <vector>

namespace wopple {

// How the stats screen writes its figures.

// Whole game seconds as "45s", "12m 05s" or "3h 07m".
std::string PlayTimeText(double seconds);
// What ended runs, as the bar chart names it: "fall" and "quit" capitalised, an obstacle kind as it is.
std::string CauseText(const std::string& cause);
// At most `rows` bars: the causes most met first, the rest summed into a last "Other" bar.
std::vector<std::pair<std::string, long long>> ChartRows(const std::vector<std::pair<std::string, long long>>& deaths,
                                                         size_t rows);
// "2026-12-25" gives "25": the day of the month under a column of the daily best.
std::string DayOfMonthText(const std::string& day);

}  // namespace wopple
