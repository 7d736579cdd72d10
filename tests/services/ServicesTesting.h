#pragma once
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ContentError.h"
#include "testing/GameConfig.h"
#include "testing/Harness.h"

namespace wopple::testing {

// Every problem of a content error, one a line.
inline std::string Joined(const ContentError& e) {
  std::string all;
  for (const auto& p : e.problems()) all += p + "\n";
  return all;
}

// The log lines written while this lives, bare of time and level.
class LogLines {
 public:
  LogLines() {
    sink_->set_pattern("%v");
    spdlog::default_logger()->sinks().push_back(sink_);
  }
  ~LogLines() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  std::vector<std::string> All() const {
    std::vector<std::string> lines;
    for (auto l : sink_->last_formatted()) {
      while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
      lines.push_back(std::move(l));
    }
    return lines;
  }
  bool Has(const std::string& line) const {
    const auto all = All();
    return std::find(all.begin(), all.end(), line) != all.end();
  }

 private:
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
};

// The headless game over a content folder that holds only the game's configuration: an empty
// world with every service the game boots with.
inline std::unique_ptr<Harness> ConfigOnlyGame(const TempDir& content) {
  CopyGameConfig(content.path());
  Harness::Options o;
  o.contentDir = content.path();
  return std::make_unique<Harness>(o);
}

}  // namespace wopple::testing
