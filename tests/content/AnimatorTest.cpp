/*
 * Runs a small animation controller in a world and checks which state it is in and where its clip
 * puts the animated child. The fixture writes the controller and a template to a temporary folder,
 * loads them through the content library and keeps pointers to the Animator and the moving part.
 * The tests then set parameters, step the world and read back the state and the position. A
 * separate table feeds broken controller files to LoadAnimation and checks the error text.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/content/AnimationLoader.h"
#include "platform/content/ContentAssets.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Animator.h"
#include "platform/engine/RegisterEngine.h"
#include "testing/Frames.h"
#include "testing/TempDir.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// A lid that rests, opens over 1 s when "Start" fires, stays open while "held", then closes.
const char* kLid = R"({
  "defaultState": "Rest", "triggers": ["Start"], "bools": ["held"],
  "states": [
    {"name": "Rest", "length": 1, "loop": true, "tracks": [{"path": "Lid", "property": "localPosition", "keys": [[0, [0, 0, 0]]]}]},
    {"name": "Open", "length": 1, "tracks": [{"path": "Lid", "property": "localPosition", "keys": [[0, [0, 0, 0]], [1, [0, 4, 0]]]}]},
    {"name": "Close", "length": 0.5, "tracks": [{"path": "Lid", "property": "localPosition", "keys": [[0, [0, 4, 0]], [0.5, [0, 0, 0]]]}]}],
  "transitions": [{"from": "Rest", "to": "Open", "trigger": "Start"},
                  {"from": "Open", "to": "Close", "bool": "held", "value": false},
                  {"from": "Close", "to": "Rest"}]})";

// Builds a fresh box from files for each test. The component types and asset kinds are registered
// and both files written before the library is made, so the template can be resolved with its
// Animator and the lid controller.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEngineComponents(ComponentRegistry::Instance());
    RegisterContentAssetKinds(assets);
    std::filesystem::create_directories(dir / "animations");
    std::filesystem::create_directories(dir / "templates");
    std::ofstream(dir / "animations" / "lid.json") << kLid;
    std::ofstream(dir / "templates" / "Box.json") << R"({"object": {"name": "Box",
      "components": [{"type": "Animator", "controller": "lid"}], "children": [{"name": "Lid"}]}})";
    library = std::make_unique<ContentLibrary>(dir.path(), ComponentRegistry::Instance(), assets);
    box = &world.Instantiate(*library->Template("Box"));
    animator = box->GetComponent<Animator>();
    lid = box->transform().Find("Lid");
  }
  TempDir dir;
  // Declared after dir, whose path it takes, and so built after it and destroyed before the folder
  // goes.
  AssetLibrary assets{dir.path()};
  std::unique_ptr<ContentLibrary> library;
  World world;
  GameObject* box = nullptr;
  Animator* animator = nullptr;
  Transform* lid = nullptr;
};

TEST_F(AnimatorTest, TriggerBoolAndClipEndDriveTheStates) {
  Step(world, 30);
  EXPECT_EQ(animator->CurrentState(), "Rest");
  // Set before the trigger: with held still false, the way from Open to Close would already be
  // free once Open is entered.
  animator->SetBool("held", true);
  animator->SetTrigger("Start");
  Step(world, 1);
  EXPECT_EQ(animator->CurrentState(), "Open");
  StepSeconds(world, 0.5);
  // The clip climbs 4 units in 1 s, so half a second gives 2. The margin of 0.1 allows for 0.025 s
  // of clip time.
  EXPECT_NEAR(lid->localPosition().y, 2.0f, 0.1f);
  StepSeconds(world, 1.0);
  EXPECT_EQ(animator->CurrentState(), "Open") << "held open";
  // About 1.5 s have passed in a clip of 1 s that does not loop, so the lid rests exactly on its
  // last key.
  EXPECT_EQ(lid->localPosition().y, 4.0f);
  animator->SetBool("held", false);
  Step(world, 1);
  EXPECT_EQ(animator->CurrentState(), "Close");
  // Longer than the 0.5 s of Close. Its transition has neither trigger nor bool, so the end of the
  // clip is what leads back to Rest.
  StepSeconds(world, 0.6);
  EXPECT_EQ(animator->CurrentState(), "Rest") << "the clip's end leads on";
  EXPECT_EQ(lid->localPosition().y, 0.0f);
}

TEST_F(AnimatorTest, PlaybackSpeedScalesAndTimeScaleZeroFreezes) {
  animator->SetBool("held", true);
  animator->speed = 2;
  animator->SetTrigger("Start");
  Step(world, 1);
  // A quarter of a second at speed 2 is half a second of clip, hence again a height of 2.
  StepSeconds(world, 0.25);
  EXPECT_NEAR(lid->localPosition().y, 2.0f, 0.15f);
  world.time().timeScale = 0;
  const float y = lid->localPosition().y;
  StepSeconds(world, 2);
  // Compared exactly: with the time scale at 0, two seconds of frames must not move the clip at
  // all.
  EXPECT_EQ(lid->localPosition().y, y);
}

TEST_F(AnimatorTest, UnknownParametersAreRefusedWithoutEffect) {
  animator->SetTrigger("Stert");
  animator->SetBool("nope", true);
  Step(world, 5);
  EXPECT_EQ(animator->CurrentState(), "Rest");
  // An unknown name reads as false, so the SetBool above did not create the parameter.
  EXPECT_FALSE(animator->GetBool("nope"));
}

struct BadAnimation {
  const char* json;
  const char* says;
};

TEST(AnimationFile, ProblemsNameTheField) {
  // Each entry pairs a faulty file with part of the message it must cause. The number 1e999 is
  // beyond a double, whose largest value is about 1.8e308.
  const std::vector<BadAnimation> cases{
      {R"({"states": []})", "field \"states\": needs at least 1 items, got 0"},
      {R"({"states": [{"name": "A"}], "defaultState": "B"})", "field \"defaultState\": no state \"B\""},
      {R"({"states": [{"name": "A", "tracks": [{"property": "colour", "keys": []}]}]})",
       "states[0].tracks[0]: field \"property\": \"colour\" is not one of"},
      {R"({"states": [{"name": "A", "tracks": [{"property": "localScale", "keys": [[1, [0,0,0]], [0, [1,1,1]]]}]}]})",
       "states[0].tracks[0]: field \"keys\": times must rise"},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "trigger": "Go"}]})",
       "transitions[0]: field \"trigger\": \"Go\" is not among \"triggers\""},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z"}]})", "transitions[0]: field \"to\": no state \"Z\""},
      {R"({"states": [{"name": "A", "tracks": [{"property": "localScale", "keys": [[0, ["x", 0, 0]]]}]}]})",
       "states[0].tracks[0]: field \"keys\": item 0: expected [time, [x, y, z]] of numbers"},
      {R"({"states": [{"name": "A", "length": 1e999}]})", "states[0].length: 1e999 is too large a number"},
      {R"({"states": [)", "not valid JSON"},
  };
  // A new folder per case, so no file is carried over from the one before. The expected text is
  // searched for inside the message, which may say more around it.
  for (const BadAnimation& c : cases) {
    TempDir dir;
    std::ofstream(dir / "a.json") << c.json;
    std::string error;
    EXPECT_EQ(LoadAnimation(dir / "a.json", error), nullptr) << c.json;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.json << " -> " << error;
  }
}

}  // namespace
