#pragma once
#include <chrono>
#include <functional>
#include <string>

namespace wopple {

// The wall clock the stats date their records by. Kept apart from the game time (which stands
// still in a pause or a video) and passed in, so a test can put the date where it wants.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

// The system's clock.
WallClock SystemWallClock();

// The UTC date of a moment as "YYYY-MM-DD"; `daysBefore` days earlier when given.
std::string UtcDay(std::chrono::system_clock::time_point at, int daysBefore = 0);

}  // namespace wopple
