/*
 * Packs a run into a compact, checksummed byte format and reads it back, refusing data that breaks
 * a limit. EncodeReplay writes the fields through Writer, compresses them and puts a header in
 * front; DecodeReplay checks the header, unpacks, and leaves the fields to DecodeReplayData and
 * its Reader. The data holds no names or tags, so each Put function and its Get twin must agree on
 * order and width. A change of layout touches both, the smallest sizes passed to Count, and
 * kReplayVersion.
 */
#include "replay/ReplayFile.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <zlib.h>

namespace wopple {

namespace {

constexpr size_t kMaxLegs = 256;          // one fresh start, then continuations
constexpr float kMaxScreen = 16384;       // pixels a side
constexpr double kMaxGameSeconds = 1e9;   // about thirty years of play

// Little-endian numbers, and LEB128 counts (zigzag for signed values).
class Writer {
 public:
  std::vector<uint8_t> out;
  void U8(uint8_t v) { out.push_back(v); }
  // Lowest byte first whatever the machine's own order: 0x1234 in two bytes is 34 12.
  void Fixed(uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes AC 02,
  // and anything below 128 takes one byte.
  void Var(uint64_t v) {
    while (v >= 0x80) {
      out.push_back(static_cast<uint8_t>(v | 0x80));
      v >>= 7;
    }
    out.push_back(static_cast<uint8_t>(v));
  }
  // Zigzag puts the sign in the lowest bit, so 0, -1, 1, -2 become 0, 1, 2, 3. Without it -1 would
  // take ten bytes.
  void SVar(int64_t v) { Var((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
  // The bits are stored as they are, so a number comes back exactly and not rounded.
  void F32(float v) { Fixed(std::bit_cast<uint32_t>(v), 4); }
  void F64(double v) { Fixed(std::bit_cast<uint64_t>(v), 8); }
  void V2(Vec2 v) {
    F32(v.x);
    F32(v.y);
  }
};

// Every read checks what is left; the first failure is kept as the reason and later reads give 0.
class Reader {
 public:
  // The reader only points into the caller's bytes, which must outlive it.
  Reader(const uint8_t* p, size_t n) : p_(p), end_(p + n) {}
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  size_t left() const { return static_cast<size_t>(end_ - p_); }
  // Jumping to the end leaves nothing to read, so later reads fail too and give 0. Callers can
  // thus read many fields in a row and ask ok() once, before they use the result.
  void Fail(const std::string& why) {
    if (error_.empty()) error_ = why;
    p_ = end_;
  }
  uint64_t Fixed(int bytes) {
    if (left() < static_cast<size_t>(bytes)) {
      Fail("truncated: the run's data ends early");
      return 0;
    }
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(p_[i]) << (8 * i);
    p_ += bytes;
    return v;
  }
  uint8_t U8() { return static_cast<uint8_t>(Fixed(1)); }
  uint64_t Var() {
    uint64_t v = 0;
    // The shifts run 0, 7 and so on to 63, ten bytes at most; a tenth byte that still announces
    // another is refused.
    for (int shift = 0; shift < 64; shift += 7) {
      const uint8_t b = U8();
      if (!ok()) return 0;
      v |= static_cast<uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
    Fail("damaged: a number runs past 64 bits");
    return 0;
  }
  // Undoes the zigzag: 3 gives 1 ^ -1 = -2.
  int64_t SVar() {
    const uint64_t v = Var();
    return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
  }
  // A whole number in [lo, hi], else the file is refused naming `what`.
  int Int(int64_t lo, int64_t hi, const char* what) {
    // The range is tested on all 64 bits before the value is narrowed, so `lo` and `hi` must
    // themselves fit an int.
    const int64_t v = SVar();
    if (ok() && (v < lo || v > hi)) Fail(std::string("damaged: ") + what + " out of range");
    return ok() ? static_cast<int>(v) : 0;
  }
  // A count of items each at least `minBytes` long: more than the bytes left could hold is refused
  // before anything is reserved.
  size_t Count(size_t max, size_t minBytes, const char* what) {
    // With 110 bytes left and 11 for each item, a count above 10 is refused. `minBytes` must not
    // be more than an item's true smallest size, or good files are turned away; 0 leaves only
    // `max` to hold the count.
    const uint64_t v = Var();
    if (ok() && (v > max || (minBytes > 0 && v > left() / minBytes))) Fail(std::string("damaged: too many ") + what);
    return ok() ? static_cast<size_t>(v) : 0;
  }
  // A refused number comes back as 0 even where `lo` is above 0, so the range holds only while
  // ok() is true.
  float F32(const char* what, double lo = -1e30, double hi = 1e30) {
    const float v = std::bit_cast<float>(static_cast<uint32_t>(Fixed(4)));
    if (ok() && !(std::isfinite(v) && v >= lo && v <= hi)) Fail(std::string("damaged: ") + what + " is not a usable number");
    return ok() ? v : 0;
  }
  double F64(const char* what, double lo, double hi) {
    const double v = std::bit_cast<double>(Fixed(8));
    if (ok() && !(std::isfinite(v) && v >= lo && v <= hi)) Fail(std::string("damaged: ") + what + " is not a usable number");
    return ok() ? v : 0;
  }
  Vec2 V2(const char* what, double lo = -1e30, double hi = 1e30) {
    const float x = F32(what, lo, hi);
    return {x, F32(what, lo, hi)};
  }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
  std::string error_;
};

using Event = Input::Event;
using EventKind = Input::EventKind;

void PutEvent(Writer& w, const Event& e) {
  w.U8(static_cast<uint8_t>(e.kind));
  // Bits 0-2 hold the phase, 3-4 the action, 5 down, 6 drivesPointer and 7 the source. Phase 1
  // with action 2 and down set is 1 + 16 + 32 = 49. The source has a single bit, so only 0 and 1
  // fit.
  w.U8(static_cast<uint8_t>(static_cast<unsigned>(e.phase) | static_cast<unsigned>(e.action) << 3 |
                            (e.down ? 1u : 0u) << 5 | (e.drivesPointer ? 1u : 0u) << 6 | static_cast<unsigned>(e.source) << 7));
  w.SVar(e.id);
  w.V2(e.position);
}

// The smallest an event is in the file: kind, bits, id, position.
constexpr size_t kEventBytes = 11;

Event GetEvent(Reader& r) {
  Event e;
  const uint8_t kind = r.U8();
  const uint8_t bits = r.U8();
  if (kind > static_cast<uint8_t>(EventKind::Key)) r.Fail("damaged: an input event of no known kind");
  e.kind = static_cast<EventKind>(kind);
  const unsigned phase = bits & 7u, action = (bits >> 3) & 3u;
  if (phase > static_cast<unsigned>(TouchPhase::Canceled) || action > static_cast<unsigned>(PointerAction::Move))
    r.Fail("damaged: an input event of no known phase");
  e.phase = static_cast<TouchPhase>(phase);
  e.action = static_cast<PointerAction>(action);
  e.down = bits & (1u << 5);
  e.drivesPointer = bits & (1u << 6);
  e.source = (bits >> 7) & 1;
  // The kind decides which ids are allowed, so it has to come before the id in the file. An
  // unknown kind matches no case and reads no id, but by then the reader has already failed.
  switch (e.kind) {
    case EventKind::Touch: e.id = r.Int(INT32_MIN, INT32_MAX, "a finger"); break;
    case EventKind::Pointer: e.id = r.Int(0, Input::kMouseButtons - 1, "a mouse button"); break;
    case EventKind::Key: e.id = r.Int(0, static_cast<int>(Key::Count) - 1, "a key"); break;
  }
  e.position = r.V2("an input position");
  return e;
}

// One byte a button: held 1, down 2, up 4, so a button held and newly down is 3. No count is
// written; the reader fills as many buttons as its own Input::State has, so another number of
// buttons or keys is another format.
void PutButtons(Writer& w, const auto& buttons) {
  for (const Input::Button& b : buttons) w.U8(static_cast<uint8_t>((b.held ? 1 : 0) | (b.down ? 2 : 0) | (b.up ? 4 : 0)));
}
void GetButtons(Reader& r, auto& buttons) {
  for (Input::Button& b : buttons) {
    const uint8_t v = r.U8();
    if (v > 7) r.Fail("damaged: a button's state");
    b = {(v & 1) != 0, (v & 2) != 0, (v & 4) != 0};
  }
}

void PutInput(Writer& w, const Input::State& s) {
  w.Var(s.queue.size());
  for (const Event& e : s.queue) PutEvent(w, e);
  w.Var(s.touches.size());
  for (const Touch& t : s.touches) {
    w.SVar(t.fingerId);
    w.U8(static_cast<uint8_t>(t.phase));
    w.V2(t.position);
    w.V2(t.deltaPosition);
  }
  PutButtons(w, s.mouse);
  PutButtons(w, s.keys);
  // A set of bits, one for each key source, in a single byte; GetInput refuses bits from
  // kKeySources upwards.
  for (unsigned h : s.keyHolders) w.U8(static_cast<uint8_t>(h));
  w.V2(s.mousePosition);
  w.SVar(s.pointerFinger);
  w.U8(static_cast<uint8_t>((s.steeringClaimed ? 1 : 0) | (s.steeringClaimedBefore ? 2 : 0) | (s.focusLost ? 4 : 0) |
                            (s.focusLostQueued ? 8 : 0)));
  w.V2(s.screenSize);
}

Input::State GetInput(Reader& r) {
  Input::State s;
  s.queue.resize(r.Count(1u << 16, kEventBytes, "waiting input events"));
  for (Event& e : s.queue) e = GetEvent(r);
  // 18 is the smallest touch: one byte each for finger and phase, then two positions of 8.
  s.touches.resize(r.Count(64, 18, "touches"));
  for (Touch& t : s.touches) {
    t.fingerId = r.Int(INT32_MIN, INT32_MAX, "a finger");
    const uint8_t phase = r.U8();
    if (phase > static_cast<uint8_t>(TouchPhase::Canceled)) r.Fail("damaged: a touch of no known phase");
    t.phase = static_cast<TouchPhase>(phase);
    t.position = r.V2("a touch position");
    t.deltaPosition = r.V2("a touch movement");
  }
  GetButtons(r, s.mouse);
  GetButtons(r, s.keys);
  for (unsigned& h : s.keyHolders) {
    h = r.U8();
    if (h >= (1u << Input::kKeySources)) r.Fail("damaged: who holds a key");
  }
  s.mousePosition = r.V2("the pointer position");
  s.pointerFinger = r.Int(-1, INT32_MAX, "the pointer's finger");
  const uint8_t flags = r.U8();
  if (flags > 15) r.Fail("damaged: the input's flags");
  s.steeringClaimed = flags & 1;
  s.steeringClaimedBefore = flags & 2;
  s.focusLost = flags & 4;
  s.focusLostQueued = flags & 8;
  s.screenSize = r.V2("the screen size", 1, kMaxScreen);
  return s;
}

void PutTime(Writer& w, const GameTime& t) {
  w.F32(t.timeScale);
  w.F32(t.deltaTime);
  w.F32(t.unscaledDeltaTime);
  w.F64(t.time);
  w.F64(t.unscaledTime);
  w.F64(t.fixedTime);
  w.F64(t.accumulator);
  w.Var(static_cast<uint64_t>(t.frameCount));
}

GameTime GetTime(Reader& r) {
  GameTime t;
  t.timeScale = r.F32("the time scale", 0, 100);
  t.deltaTime = r.F32("a frame's game time", 0, 100);
  t.unscaledDeltaTime = r.F32("a frame's length", 0, GameTime::kMaximumDelta);
  t.time = r.F64("the game time", 0, kMaxGameSeconds);
  t.unscaledTime = r.F64("the wall time", 0, kMaxGameSeconds);
  t.fixedTime = r.F64("the fixed-step time", 0, kMaxGameSeconds);
  t.accumulator = r.F64("the fixed-step remainder", -1, 100);
  // Compared while still unsigned, so a huge count cannot turn negative and slip under the limit.
  const uint64_t frames = r.Var();
  if (frames > (1ull << 40)) r.Fail("damaged: the frame count out of range");
  t.frameCount = static_cast<int64_t>(frames);
  return t;
}

void PutLeg(Writer& w, const ReplayLeg& leg) {
  const ReplayLegStart& s = leg.start;
  w.SVar(s.leg);
  for (int v : {s.score, s.lastGameScore, s.trackIndex, s.gameDiamonds, s.gameJumpers}) w.SVar(v);
  for (float v : {s.lastTravelDistance, s.lastGameTravelDistance, s.ballSpeed}) w.F32(v);
  w.U8(s.alreadyContinued ? 1 : 0);
  w.SVar(s.theme);
  PutTime(w, leg.time);
  PutInput(w, leg.input);
  // The smallest frame is 6 bytes: 4 for its length, one for the event count and one for the
  // flags. The screen size adds 8, and only when the resized bit is set.
  w.Var(leg.frames.size());
  for (const ReplayFrame& f : leg.frames) {
    w.F32(f.seconds);
    w.Var(f.events);
    w.U8(static_cast<uint8_t>((f.focusLost ? 1 : 0) | (f.resized ? 2 : 0)));
    if (f.resized) w.V2(f.screenSize);
  }
  // Events lie in one list for the whole stretch and the frames hold only counts. With counts 2,
  // 0, 1 the first two events belong to the first frame and the last one to the third.
  w.Var(leg.events.size());
  for (const Event& e : leg.events) PutEvent(w, e);
  w.Var(leg.path.size());
  for (const Vec3& p : leg.path) {
    w.F32(p.x);
    w.F32(p.y);
    w.F32(p.z);
  }
}

ReplayLeg GetLeg(Reader& r, size_t index) {
  ReplayLeg leg;
  ReplayLegStart& s = leg.start;
  s.leg = r.Int(1, static_cast<int64_t>(kMaxLegs), "a stretch's number");
  // Stretches count from 1: the one at index 0 must carry the number 1.
  if (r.ok() && static_cast<size_t>(s.leg) != index + 1) r.Fail("damaged: the stretches are out of order");
  s.score = r.Int(0, INT32_MAX, "a stretch's starting score");
  s.lastGameScore = r.Int(0, INT32_MAX, "a stretch's last score");
  s.trackIndex = r.Int(0, 1 << 16, "a stretch's segment");
  s.gameDiamonds = r.Int(0, INT32_MAX, "a stretch's diamonds");
  s.gameJumpers = r.Int(0, INT32_MAX, "a stretch's jumps");
  s.lastTravelDistance = r.F32("a stretch's distance", 0);
  s.lastGameTravelDistance = r.F32("a stretch's distance", 0);
  s.ballSpeed = r.F32("a stretch's ball speed", -1e6, 1e6);
  const uint8_t continued = r.U8();
  if (continued > 1) r.Fail("damaged: a stretch's flags");
  s.alreadyContinued = continued != 0;
  s.theme = r.Int(0, 1 << 16, "a stretch's look");
  leg.time = GetTime(r);
  leg.input = GetInput(r);
  // SIZE_MAX sets no limit of its own: the bytes left do, so 600 bytes allow at most 100 frames.
  leg.frames.resize(r.Count(SIZE_MAX, 6, "frames"));
  uint64_t events = 0;
  for (ReplayFrame& f : leg.frames) {
    f.seconds = r.F32("a frame's length", 0, GameTime::kMaximumDelta);
    // The events themselves come later in the data, so there is no size to check here; the sum is
    // compared with their list below.
    f.events = static_cast<uint32_t>(r.Count(1u << 16, 0, "input events in a frame"));
    events += f.events;
    const uint8_t flags = r.U8();
    if (flags > 3) r.Fail("damaged: a frame's flags");
    f.focusLost = flags & 1;
    f.resized = flags & 2;
    if (f.resized) f.screenSize = r.V2("the screen size", 1, kMaxScreen);
    // Stops at the first damage instead of going through the rest of a long list; the caller sees
    // it in ok().
    if (!r.ok()) return leg;
  }
  leg.events.resize(r.Count(SIZE_MAX, kEventBytes, "input events"));
  // Counts that do not match the list would hand events to the wrong frames or run past its end.
  if (r.ok() && leg.events.size() != events) r.Fail("damaged: the frames' input events do not add up");
  for (Event& e : leg.events) {
    e = GetEvent(r);
    if (!r.ok()) return leg;
  }
  leg.path.resize(r.Count(SIZE_MAX, 12, "path points"));
  for (Vec3& p : leg.path) {
    const float x = r.F32("a path point"), y = r.F32("a path point");
    p = {x, y, r.F32("a path point")};
  }
  return leg;
}

uint32_t Checksum(const uint8_t* data, size_t size) {
  return static_cast<uint32_t>(crc32(0, data, static_cast<uInt>(size)));
}

}  // namespace

std::vector<uint8_t> EncodeReplay(const Replay& replay) {
  Writer w;
  w.Fixed(replay.seed, 8);
  w.SVar(replay.ball);
  w.SVar(replay.mission);
  w.SVar(replay.bestScore);
  w.SVar(replay.diamonds);
  w.U8(static_cast<uint8_t>((replay.lightMode ? 1 : 0) | (replay.daily ? 2 : 0)));
  w.SVar(replay.score);
  w.Var(replay.legs.size());
  for (const ReplayLeg& leg : replay.legs) PutLeg(w, leg);

  // compressBound is the most zlib can need. compress2 then sets packedSize to what it used, and
  // the buffer is cut to that.
  uLongf packedSize = compressBound(static_cast<uLong>(w.out.size()));
  std::vector<uint8_t> file(kReplayHeaderSize + packedSize);
  compress2(file.data() + kReplayHeaderSize, &packedSize, w.out.data(), static_cast<uLong>(w.out.size()), 6);
  file.resize(kReplayHeaderSize + packedSize);
  // Written last, since it holds the packed size. The magic and these 2 + 4 + 4 + 4 bytes must add
  // up to kReplayHeaderSize, which is what the copy takes.
  Writer h;
  for (char c : kReplayMagic) h.U8(static_cast<uint8_t>(c));
  h.Fixed(kReplayVersion, 2);
  h.Fixed(w.out.size(), 4);
  h.Fixed(packedSize, 4);
  // Taken over the unpacked data, so DecodeReplay can compare it only after unpacking.
  h.Fixed(Checksum(w.out.data(), w.out.size()), 4);
  std::memcpy(file.data(), h.out.data(), kReplayHeaderSize);
  return file;
}

// Checks run from cheap to costly: the header's claims must all fit before memory is reserved and
// zlib runs. On refusal `error` says why and nothing is returned.
std::optional<Replay> DecodeReplay(const uint8_t* bytes, size_t size, std::string& error) {
  const auto refuse = [&error](std::string why) {
    error = std::move(why);
    return std::nullopt;
  };
  if (size < sizeof kReplayMagic || std::memcmp(bytes, kReplayMagic, sizeof kReplayMagic) != 0)
    return refuse("not a replay file (no replay header)");
  if (size < kReplayHeaderSize) return refuse("truncated: the header ends early");
  if (size > kReplayMaxFileBytes) return refuse("oversized: " + std::to_string(size) + " bytes");
  // The whole header is known to be present here, so these reads cannot run short and h.ok() is
  // not asked.
  Reader h(bytes + sizeof kReplayMagic, kReplayHeaderSize - sizeof kReplayMagic);
  const auto version = static_cast<uint16_t>(h.Fixed(2));
  const auto dataSize = static_cast<size_t>(h.Fixed(4));
  const auto packedSize = static_cast<size_t>(h.Fixed(4));
  const auto checksum = static_cast<uint32_t>(h.Fixed(4));
  if (version != kReplayVersion)
    return refuse("a replay of version " + std::to_string(version) + "; this game reads version " +
                  std::to_string(kReplayVersion));
  if (dataSize > kReplayMaxDataBytes) return refuse("oversized: it unpacks to " + std::to_string(dataSize) + " bytes");
  if (packedSize > size - kReplayHeaderSize) return refuse("truncated: the run's data ends early");
  if (packedSize < size - kReplayHeaderSize) return refuse("damaged: bytes after the run's data");
  // zlib packs at most about 1032 to 1: a header claiming more is refused before it is reserved.
  if (dataSize > packedSize * 1032 + 64) return refuse("damaged: the data cannot unpack to the size it claims");
  std::vector<uint8_t> data(dataSize);
  uLongf unpacked = static_cast<uLongf>(dataSize);
  const int z = uncompress(data.data(), &unpacked, bytes + kReplayHeaderSize, static_cast<uLong>(packedSize));
  // uncompress puts the real length in `unpacked`, so data shorter than claimed is refused as
  // well.
  if (z != Z_OK || unpacked != dataSize) return refuse("damaged: the run's data does not unpack");
  if (Checksum(data.data(), data.size()) != checksum) return refuse("damaged: the checksum does not match");

  return DecodeReplayData(data.data(), data.size(), error);
}

// Takes the unpacked fields without header or checksum, so its own range checks are all that
// guards a direct caller.
std::optional<Replay> DecodeReplayData(const uint8_t* data, size_t size, std::string& error) {
  Reader r(data, size);
  Replay replay;
  replay.seed = r.Fixed(8);
  replay.ball = r.Int(0, 1 << 16, "the ball");
  replay.mission = r.Int(0, 1 << 16, "the mission");
  replay.bestScore = r.Int(0, INT32_MAX, "the best score");
  replay.diamonds = r.Int(0, INT32_MAX, "the diamonds");
  const uint8_t flags = r.U8();
  if (flags > 3) r.Fail("damaged: the run's flags");
  replay.lightMode = flags & 1;
  replay.daily = flags & 2;
  replay.score = r.Int(0, INT32_MAX, "the score");
  // 40 is below the smallest stretch, whose start values and time alone take 20 + 45 bytes, so no
  // good file is refused.
  replay.legs.resize(r.Count(kMaxLegs, 40, "stretches"));
  if (r.ok() && replay.legs.empty()) r.Fail("damaged: no stretch of play");
  for (size_t i = 0; i < replay.legs.size() && r.ok(); ++i) replay.legs[i] = GetLeg(r, i);
  // Bytes left over mean the data was not laid out the way it was just read.
  if (r.ok() && r.left() != 0) r.Fail("damaged: bytes after the last stretch");
  if (!r.ok()) {
    error = r.error();
    return std::nullopt;
  }
  return replay;
}


bool WriteReplayFile(const std::filesystem::path& file, const Replay& replay, std::string& error) {
  const std::vector<uint8_t> bytes = EncodeReplay(replay);
  std::filesystem::path temp = file;
  // Beside the target, so the old replay stays whole until the rename replaces it.
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the test, so a write that fails only when the buffer is emptied is noticed
    // too.
    out.flush();
    if (!out) {
      error = "cannot write " + temp.string();
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    // The message is built before the removal, which overwrites `ec`.
    error = "cannot rename " + temp.string() + " to " + file.filename().string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

std::optional<Replay> ReadReplayFile(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = "cannot open " + file.string() + ": " + ec.message();
    return std::nullopt;
  }
  // Tested before the buffer is made, so an oversized file costs no memory.
  if (size > kReplayMaxFileBytes) {
    error = "oversized: " + std::to_string(size) + " bytes";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that got shorter after its size was taken ends the read early and is refused here.
  if (!in || static_cast<size_t>(in.gcount()) != bytes.size()) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  return DecodeReplay(bytes.data(), bytes.size(), error);
}

}  // namespace wopple
