/*
 * Fills the stats dialog from one snapshot of the stats. Opening the dialog takes the snapshot,
 * returns the range to all time and draws both halves: the figures with the death chart, and the
 * daily best columns. The range button redraws only the first half from the same snapshot, so runs
 * are not read again until the next opening.
 */
#include "panels/StatsDialogController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "shared/GameConstants.h"
#include "shared/PanelWiring.h"
#include "shared/ScreenMessage.h"
#include "stats/Stats.h"
#include "stats/StatsText.h"

namespace wopple {

namespace {
const std::array<PanelButton<StatsDialogController>, 2> kButtons{{
    {"Box/Close", &StatsDialogController::OnCloseButtonClick},
    {"Box/Range", &StatsDialogController::OnRangeButtonClick},
}};

// Negative values become 0 before rounding to the nearest whole: 1234.5 gives "1235", -3 gives
// "0".
std::string Whole(double value) { return std::to_string(std::llround(std::max(0.0, value))); }

// A bar's or column's length for `count` of the largest `most`; none is drawn for nothing.
void Stretch(const Ref<UIRect>& bar, long long count, long long most, float full, bool alongX) {
  UIRect* rect = bar.Get();
  if (!rect) return;
  rect->gameObject().SetActive(count > 0);
  // Scaled to the largest: 3 of 12 with `full` 400 gives 100. A `most` of 0 skips the division,
  // and the floor of 6 below keeps a tiny count visible.
  const float length = most > 0 ? full * static_cast<float>(count) / static_cast<float>(most) : 0;
  (alongX ? rect->sizeDelta.x : rect->sizeDelta.y) = std::max(length, 6.0f);
}

// Null past the end, so callers skip a text or column the list doesn't hold. The Ref pointed to
// may itself be empty.
template <class T>
const Ref<T>* At(const std::vector<Ref<T>>& list, size_t i) {
  return i < list.size() ? &list[i] : nullptr;
}
}  // namespace

void StatsDialogController::DeclareFields(FieldList<StatsDialogController>& f) {
  using C = StatsDialogController;
  f.Add("figureTexts", &C::figureTexts)
      .Exactly(FIGURE_COUNT)
      .Add("rangeText", &C::rangeText)
      .Add("deathLabels", &C::deathLabels)
      .Add("deathBars", &C::deathBars)
      .Add("deathCounts", &C::deathCounts)
      .Add("noRunsText", &C::noRunsText)
      .Add("barLength", &C::barLength)
      .Add("dayColumns", &C::dayColumns)
      .Exactly(StatsSummary::kWeek)
      .Add("dayScores", &C::dayScores)
      .Exactly(StatsSummary::kWeek)
      .Add("dayLabels", &C::dayLabels)
      .Exactly(StatsSummary::kWeek)
      .Add("columnHeight", &C::columnHeight);
  DeclareButtons(f, kButtons);
}

void StatsDialogController::Awake() { BindButtons(*this, kButtons); }

void StatsDialogController::Init() {
  summary = Stats::Summarise();
  lastWeek = false;
  ShowRange();
  ShowDailyBest();
}

void StatsDialogController::OnRangeButtonClick() {
  PlayButtonClick();
  lastWeek = !lastWeek;
  ShowRange();
}

void StatsDialogController::OnCloseButtonClick() {
  PlayButtonClick();
  SendScreenMessage(world(), GameConstants::ACTIVATE_STATS_DIALOG, false);
}

void StatsDialogController::ShowRange() {
  const StatsFigures& f = lastWeek ? summary.lastWeek : summary.allTime;
  Show(rangeText, lastWeek ? "LAST 7 DAYS" : "ALL TIME");
  // The values follow the order of Figure, which is also the order of figureTexts. A value left
  // out here would still compile and show as an empty text.
  const std::array<std::string, FIGURE_COUNT> values{
      std::to_string(f.runs),          PlayTimeText(f.seconds),         Whole(f.distance),
      std::to_string(f.bestScore),     std::to_string(f.AverageScore()), std::to_string(f.diamondsEarned),
      std::to_string(f.diamondsSpent), std::to_string(f.missions)};
  for (size_t i = 0; i < values.size(); ++i)
    if (const auto* text = At(figureTexts, i)) Show(*text, values[i]);

  const auto rows = ChartRows(f.deaths, deathBars.size());
  // The largest count is searched for, so the scale doesn't rely on the rows' order. Without rows
  // there is no element to read, hence 0.
  const long long most = rows.empty() ? 0 : std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                                              return a.second < b.second;
                                            })->second;
  // Walks the bars, not the rows, so rows filled for the other range are hidden when this one has
  // fewer causes.
  for (size_t i = 0; i < deathBars.size(); ++i) {
    const bool shown = i < rows.size();
    const long long count = shown ? rows[i].second : 0;
    Stretch(deathBars[i], count, most, barLength, true);
    if (const auto* label = At(deathLabels, i)) {
      Show(*label, shown ? CauseText(rows[i].first) : "");
      if (*label) (*label)->gameObject().SetActive(shown);
    }
    if (const auto* text = At(deathCounts, i)) {
      Show(*text, std::to_string(count));
      if (*text) (*text)->gameObject().SetActive(shown);
    }
  }
  if (noRunsText) noRunsText->gameObject().SetActive(f.runs == 0);
}

void StatsDialogController::ShowDailyBest() {
  // Needs at least one entry in dailyBest. When all of them are 0, Stretch hides each column and
  // the score texts stay empty.
  const long long best = *std::max_element(summary.dailyBest.begin(), summary.dailyBest.end());
  for (size_t i = 0; i < summary.days.size(); ++i) {
    const long long score = summary.dailyBest[i];
    if (const auto* column = At(dayColumns, i)) Stretch(*column, score, best, columnHeight, false);
    if (const auto* text = At(dayScores, i)) Show(*text, score > 0 ? std::to_string(score) : "");
    const bool today = i + 1 == summary.days.size();
    if (const auto* text = At(dayLabels, i)) Show(*text, today ? "Today" : DayOfMonthText(summary.days[i]));
  }
}

}  // namespace wopple
