#pragma once
#include <memory>

#include "stats/StatsBook.h"

namespace wopple {

// The game's one stats book, installed by the runtime with the progress store (none without a
// store: then every record is dropped and the figures are all zero).
struct Stats {
  static void Install(std::unique_ptr<StatsBook> book);
  static void Uninstall();
  static StatsBook* Book();
  static void AddRun(const RunRecord& run);
  static void AddSpent(int diamonds);
  static void AddMission();
  static StatsSummary Summarise();
};

}  // namespace wopple
