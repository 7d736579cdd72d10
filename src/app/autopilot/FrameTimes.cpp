/*
 * Counts frame durations in logarithmic bins and finds a percentile by adding up the counts from
 * the shortest bin.
 */
#include "app/autopilot/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace wopple {

namespace {
constexpr double kLowest = 0.001;  // milliseconds at the bottom of bin 0
const double kLogStep = std::log(1.01);
}  // namespace

void FrameTimes::Add(double milliseconds) {
  // Raised to the floor so the logarithm gets neither zero nor a negative; 1 ms lands in bin 694.
  const double ms = std::max(milliseconds, kLowest);
  const int bin = std::clamp(static_cast<int>(std::log(ms / kLowest) / kLogStep), 0, kBins - 1);
  ++bins_[bin];
  ++count_;
  longest_ = std::max(longest_, milliseconds);
  total_ += milliseconds;
}

double FrameTimes::Percentile(double share) const {
  if (count_ == 0) return 0;
  const auto rank = static_cast<uint64_t>(std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(count_)));
  uint64_t seen = 0;
  for (int bin = 0; bin < kBins; ++bin) {
    seen += bins_[bin];
    // With a rank of at least 1, share 0 stops at the first occupied bin instead of an empty bin
    // 0.
    if (seen >= std::max<uint64_t>(rank, 1)) return kLowest * std::exp((bin + 0.5) * kLogStep);  // the bin's middle
  }
  return kLowest * std::exp(kBins * kLogStep);
}

}  // namespace wopple
