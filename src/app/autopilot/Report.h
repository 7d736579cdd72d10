#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wopple {

class Autopilot;
class RunStats;
class World;

// The whole-run report: frames and time, the runs and their scores, the player's progress, what
// was alive at most, memory and frame times.
struct ReportInputs {
  const World* world = nullptr;
  const RunStats* stats = nullptr;
  const Autopilot* autopilot = nullptr;  // null when nobody played
  double wallSeconds = 0;
  bool drawn = false;  // frame times include drawing
  double firstFrameSeconds = -1;  // from exec to the first frame shown; < 0 when none was drawn
};
nlohmann::json BuildReport(const ReportInputs& in);

// "-" is standard output. False with the reason when the file cannot be written.
bool WriteReport(const nlohmann::json& report, const std::string& target, std::string& error);
// Whether a report could be written there, tried before a long run rather than after it.
bool CanWriteReport(const std::string& target, std::string& error);

}  // namespace wopple
