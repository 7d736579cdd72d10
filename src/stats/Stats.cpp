/*
 * Owns the one StatsBook behind a file-local pointer and forwards the static calls to it, testing
 * the pointer each time so that callers need not.
 */
#include "stats/Stats.h"

namespace wopple {
namespace {
std::unique_ptr<StatsBook> installed;
}  // namespace

void Stats::Install(std::unique_ptr<StatsBook> book) { installed = std::move(book); }
void Stats::Uninstall() { installed.reset(); }
// Ownership stays here: the pointer is good until the next Install or Uninstall.
StatsBook* Stats::Book() { return installed.get(); }

void Stats::AddRun(const RunRecord& run) {
  if (installed) installed->AddRun(run);
}
void Stats::AddSpent(int diamonds) {
  if (installed) installed->AddSpent(diamonds);
}
void Stats::AddMission() {
  if (installed) installed->AddMission();
}
StatsSummary Stats::Summarise() { return installed ? installed->Summarise() : StatsSummary{}; }

}  // namespace wopple
