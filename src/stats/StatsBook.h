#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stats/StatsDay.h"

struct sqlite3_stmt;

namespace wopple {

class PrefStore;

// One finished run as the stats keep it.
struct RunRecord {
  double seconds = 0;   // game seconds rolled, a continuation's included; a pause or a video not
  double distance = 0;  // units travelled
  int score = 0;
  int diamonds = 0;     // diamonds picked up and kept
  std::string cause;    // the obstacle kind that ended it ("Pillars", "Gate", ...), "fall" or "quit"
};

// The figures over a stretch of days.
struct StatsFigures {
  long long runs = 0;
  double seconds = 0;
  double distance = 0;
  long long bestScore = 0;
  long long scoreSum = 0;
  long long diamondsEarned = 0;
  long long diamondsSpent = 0;
  long long missions = 0;
  std::vector<std::pair<std::string, long long>> deaths;  // by cause, the most first (then by name)
  long long AverageScore() const { return runs == 0 ? 0 : (scoreSum + runs / 2) / runs; }
};

struct StatsSummary {
  static constexpr int kWeek = 7;
  StatsFigures allTime;
  StatsFigures lastWeek;  // today (UTC) and the six days before
  std::array<std::string, kWeek> days;    // oldest first, today last
  std::array<long long, kWeek> dailyBest{};  // the best score of each of those days, 0 when none
};

// The stats in the progress store's file, in a table of their own ("stats", one row per event:
// a run, diamonds spent on a ball, a mission done) with its schema version beside it
// ("stats_version"). The tamper-checked progress values are never touched here. Each record is a
// write of the store: made inside an open PrefStore::Batch (the results panel's moment), it is
// committed with that moment's values or not at all.
class StatsBook {
 public:
  static constexpr int kVersion = 1;

  // Opens the stats tables of the store, creating them when there are none. Tables of another
  // layout or version, or holding rows this build would not write, are reported (one log line)
  // and renamed aside to "stats_aside_YYYYMMDD_HHMMSS" (and "stats_version_aside_..."), never
  // dropped, and fresh ones are made; the progress values are left as they are. A store where
  // not even that works gives an inert book (logged): the game goes on without stats.
  static std::unique_ptr<StatsBook> Open(PrefStore& store, WallClock clock);
  ~StatsBook();
  StatsBook(const StatsBook&) = delete;
  StatsBook& operator=(const StatsBook&) = delete;

  void AddRun(const RunRecord& run);
  void AddSpent(int diamonds);
  void AddMission();
  StatsSummary Summarise() const;
  // The name the stats table was renamed to on opening, empty when it was not.
  const std::string& KeptAsideAs() const { return keptAsideAs_; }
  bool usable() const { return insert_ != nullptr; }

 private:
  StatsBook(PrefStore& store, WallClock clock) : store_(store), clock_(std::move(clock)) {}
  bool Check(std::string& why) const;
  bool KeepAside(const std::string& why);
  bool Create();
  void Add(const char* event, const RunRecord& row);
  StatsFigures Figures(const std::string& from, const std::string& to) const;

  PrefStore& store_;
  WallClock clock_;
  sqlite3_stmt* insert_ = nullptr;
  std::string keptAsideAs_;
};

}  // namespace wopple
