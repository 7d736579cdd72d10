#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wopple {

// A run's seed as a code a player can read out and type: 40 bits in eight characters of an
// alphabet without look-alikes (digits and capitals, no I, L, O or U), then a check character
// (Luhn mod 32, which catches any one character mistyped and most neighbours swapped), shown as
// "ABCD-EFGH-J". Reading ignores case, spaces and dashes, and takes O for 0 and I or L for 1.
inline constexpr uint64_t kTrackSeedMask = (uint64_t{1} << 40) - 1;

std::string TrackCode(uint64_t seed);
std::optional<uint64_t> ParseTrackCode(std::string_view code);

// The day's track: the same seed for everyone on a day (UTC), from the days since 1970-01-01.
uint64_t DailySeed(int64_t daysSinceEpoch);
// Today's day number (UTC).
int64_t TodayUtc();

}  // namespace wopple
