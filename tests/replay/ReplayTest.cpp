#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

#include "app/autopilot/Autopilot.h"
#include "replay/GhostBall.h"
#include "replay/ReplayFile.h"
#include "platform/render/MeshRenderer.h"
#include "shared/GameConstants.h"
#include "replay/ReplayRecorder.h"
#include "shared/DataStorage.h"
#include "shared/GameManager.h"
#include "shared/RunSeed.h"
#include "shared/TrackCode.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "core/GameController.h"
#include "testing/Harness.h"
#include "testing/RunWopple.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

std::optional<Replay> Read(const std::filesystem::path& file) {
  std::string error;
  return ReadReplayFile(file, error);
}

void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The autopilot plays the shipped game in the real headless loop, frame lengths taken in turn
// from `frames`, until `done` says so (checked every frame) or `maxSeconds` of game time pass.
void Play(Harness& h, Autopilot& pilot, const std::vector<double>& frames, const std::function<bool()>& done,
          double maxSeconds = 600) {
  for (size_t i = 0; h.world().time().time < maxSeconds; ++i) {
    pilot.Act();
    h.world().Frame(frames[i % frames.size()]);
    if (done()) return;
  }
  FAIL() << "not done in " << maxSeconds << " s of game time";
}

Harness Game(uint64_t seed) {
  Harness::Options o;
  o.seed = seed;
  o.scene = "Game";
  return Harness(o);
}

struct FrameRate {
  const char* name;
  std::vector<double> frames;
};

// A run played at any frame rate (evenly or not) repeats to its score headless, at fixed 1/60 s
// frames or not: the replay carries each frame's own length.
TEST(Replay, ARunRecordedAtAnyFrameRateVerifiesHeadlessThroughTheProgram) {
  const std::vector<FrameRate> rates{
      {"30", {1 / 30.0}},
      {"60", {1 / 60.0}},
      {"144", {1 / 144.0}},
      {"uneven", {1 / 60.0, 1 / 45.0, 1 / 120.0, 1 / 30.0, 0.005, 1 / 90.0, 0.041}},
  };
  for (const FrameRate& rate : rates) {
    SCOPED_TRACE(rate.name);
    Harness h = Game(4);
    Autopilot pilot(h.world(), Autopilot::Settings{6});
    const auto last = ReplayRecorder::LastFile(h.dataDir());
    int scoreAtCrash = -1;
    Play(h, pilot, rate.frames, [&] {
      if (!std::filesystem::exists(last)) return false;
      scoreAtCrash = GameManager::Instance()->Score();
      return true;
    });
    const auto replay = Read(last);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->score, scoreAtCrash);
    EXPECT_GT(replay->score, 0);
    ASSERT_EQ(replay->legs.size(), 1u);
    // The frames as the world took them, in the order fed.
    const std::vector<ReplayFrame>& frames = replay->legs[0].frames;
    ASSERT_GT(frames.size(), 2 * rate.frames.size());
    std::vector<float> lengths;
    for (const ReplayFrame& f : frames) lengths.push_back(f.seconds);
    for (double fed : rate.frames)
      EXPECT_NE(std::find(lengths.begin(), lengths.end(), static_cast<float>(fed)), lengths.end());
    const WoppleResult r = RunWopple("--headless --verify " + last.string());
    EXPECT_EQ(r.code, 0) << r.output;
    const std::string score = std::to_string(scoreAtCrash);
    EXPECT_NE(r.out.find("score " + score + " (recorded " + score + "): verified"), std::string::npos) << r.output;
  }
}

// A run continued after its video is one replay of two stretches, and verifies as a whole.
TEST(Replay, AContinuedRunIsOneReplayThatVerifies) {
  // On mission 12 ("continue a lost run") the continuation is offered whatever the score.
  Harness::Options o;
  o.seed = 6;
  Harness h(o);
  DataStorage::StoreCurrentMissionNumber(12);
  ASSERT_TRUE(h.runtime().LoadScene("Game"));
  Autopilot pilot(h.world(), Autopilot::Settings{8});
  const auto last = ReplayRecorder::LastFile(h.dataDir());
  std::optional<Replay> continued;
  // Read on the results panel: by then the run is over, continuation and all.
  Play(h, pilot, {1 / 60.0}, [&] {
    if (pilot.screen() != Screen::Results) return false;
    continued = Read(last);
    return continued && continued->legs.size() >= 2;
  });
  ASSERT_TRUE(continued);
  ASSERT_GE(continued->legs.size(), 2u);
  EXPECT_EQ(continued->mission, 12);
  EXPECT_EQ(continued->score, pilot.scores().back()) << "the replay holds the continued run's final score";
  EXPECT_EQ(continued->legs[1].start.leg, 2);
  EXPECT_GT(continued->legs[1].start.score, 0) << "the continuation starts from the score reached";
  const WoppleResult r = RunWopple("--headless --verify " + last.string());
  EXPECT_EQ(r.code, 0) << r.output;
}

// After every run the last run's replay holds it and the best one the best run so far; nothing
// else piles up beside them.
TEST(Replay, TheLastAndTheBestRunsAreKeptAndReplaced) {
  Harness h = Game(8);
  Autopilot pilot(h.world(), Autopilot::Settings{5});
  size_t scores = 0;
  bool bestKeptOverALowerRun = false;
  Play(h, pilot, {1 / 60.0}, [&] {
    if (pilot.scores().size() == scores) return false;
    scores = pilot.scores().size();
    const auto last = Read(ReplayRecorder::LastFile(h.dataDir()));
    const auto best = Read(ReplayRecorder::BestFile(h.dataDir()));
    EXPECT_TRUE(last && best);
    if (!last || !best) return true;
    const int top = *std::max_element(pilot.scores().begin(), pilot.scores().end());
    EXPECT_EQ(last->score, pilot.scores().back());
    EXPECT_EQ(best->score, top);
    bestKeptOverALowerRun |= pilot.scores().back() < top;
    int replays = 0;
    for (const auto& entry : std::filesystem::directory_iterator(h.dataDir())) {
      EXPECT_NE(entry.path().extension(), ".tmp");
      replays += entry.path().extension() == ".replay";
    }
    EXPECT_EQ(replays, 2);
    return scores >= 5 && bestKeptOverALowerRun;
  });
  EXPECT_TRUE(bestKeptOverALowerRun);
}

// A run's track comes from its own seed alone: whatever the session drew before, the same seed
// and the same play give the same run; without one asked for, each run draws its own, and the
// session's seed repeats them all.
TEST(RunSeed, ARunsTrackDependsOnItsSeedAloneAndTheSessionSeedRepeatsThem) {
  const auto firstRun = [](uint64_t sessionSeed, std::optional<uint64_t> runSeed, int drawsBefore) {
    Harness h = Game(sessionSeed);
    for (int i = 0; i < drawsBefore; ++i) h.world().random().Next();
    RunSeed::next = runSeed;
    Autopilot pilot(h.world(), Autopilot::Settings{6, 0, 0, 1});
    Play(h, pilot, {1 / 60.0}, [&] { return std::filesystem::exists(ReplayRecorder::LastFile(h.dataDir())); });
    return *Read(ReplayRecorder::LastFile(h.dataDir()));
  };
  const Replay a = firstRun(1, 77, 100);
  const Replay b = firstRun(2, 77, 0);
  EXPECT_EQ(a.seed, 77u);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.legs[0].path, b.legs[0].path);
  const Replay c = firstRun(3, std::nullopt, 0);
  const Replay d = firstRun(3, std::nullopt, 0);
  const Replay e = firstRun(4, std::nullopt, 0);
  EXPECT_EQ(c.seed, d.seed);
  EXPECT_EQ(c.legs[0].path, d.legs[0].path);
  EXPECT_NE(c.seed, e.seed);
}

struct Damage {
  const char* name;
  std::function<std::vector<uint8_t>(const std::vector<uint8_t>& good, Replay replay)> make;
  int code;
  std::string says;
};

std::vector<uint8_t> WithHeaderField(std::vector<uint8_t> bytes, size_t at, uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
  return bytes;
}

// Every kind of damaged, foreign or hand-made file is refused with its reason (exit 2); a sound
// replay whose score was changed is said not to match (exit 1).
TEST(Replay, DamagedForeignAndHandMadeFilesGiveTheirReasonThroughTheProgram) {
  Harness h = Game(4);
  Autopilot pilot(h.world(), Autopilot::Settings{4});
  const auto source = ReplayRecorder::LastFile(h.dataDir());
  Play(h, pilot, {1 / 60.0}, [&] { return std::filesystem::exists(source); });
  std::ifstream in(source, std::ios::binary);
  const std::vector<uint8_t> good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const Replay replay = *Read(source);
  using Bytes = std::vector<uint8_t>;
  const auto edited = [](std::function<void(Replay&)> edit) {
    return [edit](const Bytes&, Replay r) {
      edit(r);
      return EncodeReplay(r);
    };
  };
  const std::vector<Damage> cases{
      {"sound", [](const Bytes& g, Replay) { return g; }, 0, "verified"},
      {"another score", edited([](Replay& r) { r.score += 7; }), 1, "does not match"},
      {"empty", [](const Bytes&, Replay) { return Bytes{}; }, 2, "not a replay file"},
      {"foreign", [](const Bytes&, Replay) { return Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0}; }, 2,
       "not a replay file"},
      {"header cut", [](const Bytes& g, Replay) { return Bytes(g.begin(), g.begin() + 12); }, 2, "truncated: the header"},
      {"data cut", [](const Bytes& g, Replay) { return Bytes(g.begin(), g.end() - 9); }, 2, "truncated"},
      {"bytes after", [](const Bytes& g, Replay) { Bytes b = g; b.push_back(0); return b; }, 2, "bytes after"},
      {"flipped byte",
       [](const Bytes& g, Replay) {
         Bytes b = g;
         b[kReplayHeaderSize + b.size() / 2 - kReplayHeaderSize / 2] ^= 0x5a;
         return b;
       },
       2, "damaged"},
      {"checksum", [](const Bytes& g, Replay) { return WithHeaderField(g, 18, 0xdeadbeef, 4); }, 2, "checksum"},
      {"newer version", [](const Bytes& g, Replay) { return WithHeaderField(g, 8, 2, 2); }, 2, "version 2"},
      {"unpacks huge", [](const Bytes& g, Replay) { return WithHeaderField(g, 10, 0xffffffff, 4); }, 2, "oversized"},
      {"oversized file",
       [](const Bytes& g, Replay) {
         Bytes b = g;
         b.resize(kReplayMaxFileBytes + 1);
         return b;
       },
       2, "oversized"},
      {"no such ball", edited([](Replay& r) { r.ball = 999; }), 2, "ball 999"},
      {"frame of no length", edited([](Replay& r) { r.legs[0].frames[3].seconds = std::nanf(""); }), 2,
       "not a usable number"},
      {"frame too long", edited([](Replay& r) { r.legs[0].frames[3].seconds = 5; }), 2, "not a usable number"},
      {"no stretch", edited([](Replay& r) { r.legs.clear(); }), 2, "no stretch"},
      {"events not adding up", edited([](Replay& r) { r.legs[0].frames[0].events += 3; }), 2, "input events"},
      {"key out of range",
       edited([](Replay& r) {
         Input::Event e;
         e.kind = Input::EventKind::Key;
         e.id = 200;
         r.legs[0].events.push_back(e);
         r.legs[0].frames[0].events += 1;
       }),
       2, "a key out of range"},
  };
  TempDir dir;
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = dir / "case.replay";
    WriteBytes(file, c.make(good, replay));
    const WoppleResult r = RunWopple("--headless --verify " + file.string());
    EXPECT_EQ(r.code, c.code) << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
  const WoppleResult missing = RunWopple("--headless --verify " + (dir / "none.replay").string());
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.errors.find("cannot open"), std::string::npos) << missing.output;
  const WoppleResult windowed = RunWopple("--verify " + source.string());
  EXPECT_EQ(windowed.code, 2);
  EXPECT_NE(windowed.errors.find("--verify re-simulates without drawing"), std::string::npos) << windowed.output;
  const WoppleResult headlessShow = RunWopple("--headless --replay " + source.string());
  EXPECT_EQ(headlessShow.code, 2);
}

}  // namespace

namespace {

// Every seed of 40 bits reads back from its code; a single character mistyped anywhere, or two
// neighbours swapped, is refused; case, dashes, spaces and the look-alikes O, I and L are forgiven.
TEST(TrackCode, ReadsBackEverySeedAndRefusesAMistypedCharacter) {
  for (uint64_t seed : {uint64_t{0}, uint64_t{1}, uint64_t{12345678}, kTrackSeedMask, uint64_t{0x5A5A5A5A5A}}) {
    const std::string code = TrackCode(seed);
    SCOPED_TRACE(code);
    EXPECT_EQ(code.size(), 11u);
    EXPECT_EQ(ParseTrackCode(code), seed);
    std::string loose;
    for (char c : code)
      if (c != '-') loose += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(ParseTrackCode(loose), seed);
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    for (size_t i = 0; i < code.size(); ++i) {
      if (code[i] == '-') continue;
      for (char c : alphabet) {
        if (c == code[i]) continue;
        std::string typo = code;
        typo[i] = c;
        EXPECT_FALSE(ParseTrackCode(typo)) << typo;
      }
    }
  }
  EXPECT_EQ(ParseTrackCode("O0II-LL00-?").has_value(), false);
  EXPECT_EQ(ParseTrackCode(TrackCode(0x21)), ParseTrackCode("0000-00I" + TrackCode(0x21).substr(8)));
  for (const char* bad : {"", "ABCD", "ABCD-EFGH-JK", "ABCD-EFGH-U", "ABCD_EFGH_J"}) EXPECT_FALSE(ParseTrackCode(bad)) << bad;
  // The day's track: the same all day, another the next day.
  EXPECT_EQ(DailySeed(20000), DailySeed(20000));
  EXPECT_NE(DailySeed(20000), DailySeed(20001));
  EXPECT_LE(DailySeed(20000), kTrackSeedMask);
}

// `--track CODE` lays that track (the replay of its run says so, and verifies); a bad code is a
// bad command line.
TEST(TrackCode, TheCommandLinePlaysTheTrackOfACodeAndRefusesABadOne) {
  TempDir data;
  const std::string code = TrackCode(987654321);
  const WoppleResult run = RunWopple("--headless --autoplay --autoplay-steer-seconds 5 --seconds 40 --track " + code +
                                     " --data-dir " + data.path().string());
  ASSERT_EQ(run.code, 0) << run.output;
  const auto replay = Read(ReplayRecorder::LastFile(data.path()));
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->seed, 987654321u);
  EXPECT_EQ(RunWopple("--headless --verify " + ReplayRecorder::LastFile(data.path()).string()).code, 0);
  const WoppleResult bad = RunWopple("--headless --seconds 1 --track ABCD-EFGH-U");
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.errors.find("expected a track code"), std::string::npos) << bad.output;
  EXPECT_NE(bad.errors.find("Usage: wopple"), std::string::npos) << bad.output;
}

// The results panel names the run's track by its code.
TEST(TrackCode, TheResultsPanelShowsTheRunsCode) {
  Harness h = Game(5);
  Autopilot pilot(h.world(), Autopilot::Settings{5});
  Play(h, pilot, {1 / 60.0}, [&] { return pilot.screen() == Screen::Results; });
  const auto replay = Read(ReplayRecorder::LastFile(h.dataDir()));
  ASSERT_TRUE(replay);
  const GameObject* text = h.Find("Canvas/GameOverPanel/ScoreBox/TrackCode");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetComponent<Text>()->text(), "Track " + TrackCode(replay->seed));
}

}  // namespace

namespace {

// The menu's daily button plays the day's track; its score goes to the day's own best (and its
// replay beside the others), never to the best score; another day starts from nothing.
TEST(DailyRun, TheMenuButtonPlaysTheDaysTrackAndKeepsItsOwnBest) {
  Harness h = Game(9);
  h.StepSeconds(6);  // the splash, then the menu
  const GameObject* button = h.Find("Canvas/MainMenuPanel/DailyButton");
  ASSERT_NE(button, nullptr);
  const Rect r = button->GetComponent<UIRect>()->ScreenRect(h.input().screenSize());
  h.Click({(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2});
  h.StepSeconds(1);
  const int today = static_cast<int>(TodayUtc());
  ASSERT_TRUE(GameController::isGameRunning);
  EXPECT_EQ(RunSeed::current, DailySeed(today));
  EXPECT_TRUE(RunSeed::daily);
  Autopilot pilot(h.world(), Autopilot::Settings{5});
  Play(h, pilot, {1 / 60.0}, [&] { return pilot.screen() == Screen::Results; });
  h.StepSeconds(1.5);
  const auto daily = Read(ReplayRecorder::DailyBestFile(h.dataDir()));
  ASSERT_TRUE(daily);
  EXPECT_TRUE(daily->daily);
  EXPECT_EQ(daily->seed, DailySeed(today));
  EXPECT_GT(daily->score, 0);
  EXPECT_FALSE(std::filesystem::exists(ReplayRecorder::BestFile(h.dataDir()))) << "the day's run is not the best run";
  EXPECT_EQ(DataStorage::RetrieveBestScore(), 0);
  EXPECT_EQ(DataStorage::RetrieveDailyBest(today), daily->score);
  EXPECT_EQ(DataStorage::RetrieveDailyBest(today + 1), 0) << "a fresh day starts fresh";
  EXPECT_EQ(h.Find("Canvas/GameOverPanel/ScoreBox/BestScore")->GetComponent<Text>()->text(),
            "New Daily Best: " + std::to_string(daily->score));
  const WoppleResult verify = RunWopple("--headless --verify " + ReplayRecorder::DailyBestFile(h.dataDir()).string());
  EXPECT_EQ(verify.code, 0) << verify.output;
}

}  // namespace

namespace {

// A player's tap in the middle of an object on screen, then a moment for what it opens.
void TapOn(Harness& h, std::string_view path) {
  const GameObject* o = h.Find(path);
  ASSERT_NE(o, nullptr) << path;
  h.Click(o->GetComponent<UIRect>()->ScreenRect(h.input().screenSize()).center());
  h.StepSeconds(0.6);
}

// On a track whose best run is kept, a see-through ghost rolls that run's path in its ball's look;
// it changes nothing of the run (the run's replay, made without it, still verifies), and switched
// off in the settings (from the results panel, before the next run) it does not come.
TEST(Ghost, TheBestRunsGhostRollsItsPathOnTheSameTrackAndChangesNothing) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    Harness h = Game(12);
    RunSeed::track = 4242;
    Autopilot pilot(h.world(), Autopilot::Settings{5});
    const auto best = ReplayRecorder::BestFile(h.dataDir());
    Play(h, pilot, {1 / 60.0}, [&] { return std::filesystem::exists(best); });
    const auto first = Read(best);
    ASSERT_TRUE(first);
    if (!on) {
      Play(h, pilot, {1 / 60.0}, [&] { return pilot.screen() == Screen::Results; });
      h.StepSeconds(3);  // the panel's buttons come in
      TapOn(h, "Canvas/GameOverPanel/Buttons/SettingsButton");
      TapOn(h, "Canvas/SettingsDialog/Dialog/GhostToggle");
      TapOn(h, "Canvas/SettingsDialog/Dialog/Close");
      ASSERT_EQ(DataStorage::RetrieveEnableGhost(), GameConstants::GAME_OFF) << "switched off by the taps";
    }
    // The next run, on the same track: a ghost a second into it.
    Play(h, pilot, {1 / 60.0}, [&] { return GameController::isGameRunning; });
    h.StepSeconds(1);
    GhostBall* ghost = h.world().FindObjectOfType<GhostBall>();
    if (!on) {
      EXPECT_EQ(ghost, nullptr);
      continue;
    }
    ASSERT_NE(ghost, nullptr);
    const Vec3 at = ghost->transform().position();
    EXPECT_NEAR(at.z, first->legs[0].path[10].z, 3.0f) << "where the best run's ball was a second in";
    const auto renderers = ghost->gameObject().GetComponentsInChildren<MeshRenderer>();
    ASSERT_FALSE(renderers.empty());
    EXPECT_FLOAT_EQ(renderers[0]->material->color.a, kGhostAlpha);
    const auto last = ReplayRecorder::LastFile(h.dataDir());
    const auto before = Read(last)->legs[0].frames.size();
    Play(h, pilot, {1 / 60.0}, [&] {
      const auto now = Read(last);
      return now && now->legs[0].frames.size() != before;
    });
    const WoppleResult r = RunWopple("--headless --verify " + last.string());
    EXPECT_EQ(r.code, 0) << r.output;
  }
  RunSeed::track.reset();
}

}  // namespace
