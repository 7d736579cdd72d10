// The obstacles as segment content places them: a scene read from JSON through the game's boot,
// with the editor fields and the references between objects filled in by name.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/ComponentRegistry.h"
#include "testing/GameConfig.h"
#include "testing/Harness.h"
#include "testing/TempDir.h"
#include "track/RegisterTrack.h"
#include "track/obstacles/CubesPopUp.h"
#include "track/obstacles/TrianglesUpDownMovement.h"
#include "track/obstacles/WallCubeMovement.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

TEST(ObstacleContent, FieldsAndReferencesComeFromTheScene) {
  // CopyGameConfig makes a path from this variable, so a null has to end the test here.
  ASSERT_NE(std::getenv("WOPPLE_CONTENT"), nullptr) << "run through ctest, which names the content folder";
  // Registered before the boot, which turns the type names in the JSON into components.
  RegisterTrackComponents(ComponentRegistry::Instance());
  TempDir content;
  std::filesystem::create_directories(content / "scenes");
  CopyGameConfig(content.path());
  // The temporary stream closes at the end of this statement, so the whole scene is written out
  // before the harness reads it.
  std::ofstream(content / "scenes" / "Segment.json") << R"({"objects": [
    {"name": "Left", "position": [-2, 6.5, 0]},
    {"name": "Right", "position": [2, 6.5, 0]},
    {"name": "Rows", "components": [{"type": "TrianglesUpDownMovement",
      "leftSideTriangleObjs": ["Left"], "rightSideTriangleObjs": ["Right"]}]},
    {"name": "Popper", "components": [{"type": "CubesPopUp", "cubes": ["Left", "Right"], "distance": 2.5, "time": 0.4}]},
    {"name": "Wall", "components": [{"type": "WallCubeMovement", "moveRight": true}]}
  ]})";
  Harness::Options o;
  o.contentDir = content.path();
  o.scene = "Segment";
  // Declared after content, so the harness is gone before its content folder is removed.
  Harness h(o);
  auto* pop = h.FindBehaviour<CubesPopUp>();
  ASSERT_NE(pop, nullptr);
  ASSERT_EQ(pop->cubes.size(), 2u);
  EXPECT_EQ(pop->cubes[0].Get(), h.Find("Left"));
  EXPECT_EQ(pop->cubes[1].Get(), h.Find("Right"));
  EXPECT_EQ(pop->distance, 2.5f);
  EXPECT_EQ(pop->time, 0.4f);
  auto* wall = h.FindBehaviour<WallCubeMovement>();
  ASSERT_NE(wall, nullptr);
  h.Step();
  EXPECT_GT(h.Find("Wall")->transform().position().x, 0) << "moveRight read from the scene";
  // One second finishes the first move, and the next swap comes no sooner than 1.5 seconds. Which
  // row goes down first is drawn, so both outcomes pass.
  h.StepSeconds(1.1);
  const float left = h.Find("Left")->transform().position().y, right = h.Find("Right")->transform().position().y;
  EXPECT_TRUE((left == 5 && right == 8) || (left == 8 && right == 5)) << left << " " << right;
}

}  // namespace
