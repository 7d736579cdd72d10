#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "replay/Replay.h"

namespace wopple {

// The replay file (docs/replay.md): a small header (magic, version, sizes, checksum) and the run
// compressed with zlib. Reading trusts nothing: every count, enum and number is checked.
inline constexpr char kReplayMagic[8] = {'W', 'O', 'P', 'P', 'L', 'E', 'R', 'P'};
inline constexpr uint16_t kReplayVersion = 1;
inline constexpr size_t kReplayHeaderSize = 22;
// A file beyond these is refused before anything is unpacked (an hour at 1000 frames a second
// stays well inside).
inline constexpr size_t kReplayMaxFileBytes = 32u << 20;
inline constexpr size_t kReplayMaxDataBytes = 128u << 20;

std::vector<uint8_t> EncodeReplay(const Replay& replay);
// The replay, or nullopt with the reason in `error` ("truncated: ...", "not a replay file", ...).
std::optional<Replay> DecodeReplay(const uint8_t* bytes, size_t size, std::string& error);
// The unpacked data alone (what follows the header once unpacked).
std::optional<Replay> DecodeReplayData(const uint8_t* data, size_t size, std::string& error);

// Written beside as FILE.tmp then renamed over FILE, so a crash leaves the old file or the new one.
bool WriteReplayFile(const std::filesystem::path& file, const Replay& replay, std::string& error);
std::optional<Replay> ReadReplayFile(const std::filesystem::path& file, std::string& error);

}  // namespace wopple
