#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "stats/StatsBook.h"

namespace wopple {

// The stats screen over the main menu: the figures of every run so far or of the last 7 days
// (the range button switches), deaths by what ended the runs as a bar chart, and the best score
// of each of the last 7 days as columns. It reads the stats each time it opens, and opens on all
// time. Its buttons are found by name in its box: "Box/Close" and "Box/Range".
class StatsDialogController : public Behaviour {
 public:
  // The figure texts, in this order.
  enum Figure { RUNS, TIME, DISTANCE, BEST, AVERAGE, EARNED, SPENT, MISSIONS, FIGURE_COUNT };

  void Init();
  void OnRangeButtonClick();
  void OnCloseButtonClick();
  bool ShowsLastWeek() const { return lastWeek; }

  void Awake() override;
  void OnEnable() override { Init(); }

  static void DeclareFields(FieldList<StatsDialogController>& f);

 private:
  void ShowRange();
  void ShowDailyBest();

  StatsSummary summary;
  bool lastWeek = false;
  std::vector<Ref<Text>> figureTexts;
  Ref<Text> rangeText;
  // The death chart: one row per bar, its name, its bar (as long as `barLength` for the most met) and its count.
  std::vector<Ref<Text>> deathLabels;
  std::vector<Ref<UIRect>> deathBars;
  std::vector<Ref<Text>> deathCounts;
  Ref<Text> noRunsText;  // in place of the chart while the range holds no run
  float barLength = 400;
  // The daily best: a column per day, oldest first (as tall as `columnHeight` for the best), its score and its day.
  std::vector<Ref<UIRect>> dayColumns;
  std::vector<Ref<Text>> dayScores;
  std::vector<Ref<Text>> dayLabels;
  float columnHeight = 120;
};

}  // namespace wopple
