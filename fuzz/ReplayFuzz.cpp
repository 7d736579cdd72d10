// libFuzzer target: arbitrary bytes read as a replay file, and again as a replay's unpacked data
// (most bytes would otherwise stop at the header's checksum). A damaged file must be refused with
// a reason, never crash or report a sanitizer fault; one that is read must encode and read back
// the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "replay/ReplayFile.h"

namespace {

void ReadsBackTheSame(const wopple::Replay& replay) {
  const std::vector<uint8_t> bytes = wopple::EncodeReplay(replay);
  std::string error;
  const auto again = wopple::DecodeReplay(bytes.data(), bytes.size(), error);
  if (!again || again->score != replay.score || again->seed != replay.seed || again->FrameCount() != replay.FrameCount())
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  if (const auto replay = wopple::DecodeReplay(data, size, error)) ReadsBackTheSame(*replay);
  else if (error.empty()) std::abort();
  error.clear();
  if (const auto replay = wopple::DecodeReplayData(data, size, error)) ReadsBackTheSame(*replay);
  else if (error.empty()) std::abort();
  return 0;
}
