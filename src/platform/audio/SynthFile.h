#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace wopple {

// A sound described by its notes instead of recorded (content/sounds/<name>.json), made with
// Synthesize when it is first played:
//   {"notes": [{"start": 0, "duration": 0.06, "frequency": 1400, "endFrequency": 900,
//               "wave": "Square", "gain": 0.3, "attack": 0.002, "decay": 30}]}
// Every key but "frequency" and "duration" may be left out. On a problem returns nullptr and
// names the note and the key in `error`.
std::shared_ptr<void> LoadSynthSound(const std::filesystem::path& file, std::string& error);

}  // namespace wopple
