#pragma once
#include <array>
#include <cstdint>

namespace wopple {

// Frame durations gathered into a histogram of 1 % wide bins from 1 microsecond to about 40 s:
// percentiles within 1 %, in memory that does not grow however long the run, which a soak needs.
class FrameTimes {
 public:
  void Add(double milliseconds);
  // The duration below which `share` (0..1) of the frames lie; 0 with no frames.
  double Percentile(double share) const;
  uint64_t count() const { return count_; }
  double longest() const { return longest_; }
  double totalMilliseconds() const { return total_; }

 private:
  static constexpr int kBins = 1760;
  std::array<uint64_t, kBins> bins_{};
  uint64_t count_ = 0;
  double longest_ = 0;
  double total_ = 0;
};

}  // namespace wopple
