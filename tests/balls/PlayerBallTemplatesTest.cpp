#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "shared/GameConstants.h"

namespace {

using nlohmann::json;

json Read(const std::string& path) {
  std::ifstream in(std::string(WOPPLE_SOURCE_CONTENT) + "/" + path);
  EXPECT_TRUE(in) << path;
  return json::parse(in, nullptr, false);
}

std::string Two(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

// Each player ball is the run's ball with a look added: every physics and control component and
// child of templates/Ball.json, value for value, and the ball's own mesh (and trail) under it.
// A change to Ball.json shows up here until the generator writes the 46 templates again.
TEST(PlayerBallTemplates, KeepTheRunBallsPhysicsAndControlExactly) {
  const json ball = Read("templates/Ball.json")["object"];
  const json play = Read("templates/GamePlay.json")["object"];
  json list;
  for (const json& c : play["components"])
    if (c["type"] == "GameController") list = c["playerBallPref"];
  ASSERT_EQ(list.size(), static_cast<size_t>(wopple::GameConstants::BALL_COUNT));
  std::set<std::string> materials;
  for (int i = 0; i < wopple::GameConstants::BALL_COUNT; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[static_cast<size_t>(i)], "PlayerBall" + Two(i)) << "listed in order";
    const json mine = Read("templates/PlayerBall" + Two(i) + ".json")["object"];
    for (const char* key : {"name", "tag", "position"}) EXPECT_EQ(mine.value(key, json()), ball.value(key, json())) << key;
    size_t kept = 0;
    for (const json& c : ball["components"]) {
      if (c["type"] == "MeshRenderer") continue;  // the look moves to the rolling mesh below
      json expected = c;
      if (c["type"] == "BallController" && (i < 39 || i == 42)) expected["trailRenderer"] = "Trail";
      bool found = false;
      for (const json& m : mine["components"]) found |= m == expected;
      EXPECT_TRUE(found) << c.dump();
      ++kept;
    }
    EXPECT_EQ(mine["components"].size(), kept);
    std::set<std::string> children;
    for (const json& c : mine["children"]) children.insert(c["name"].get<std::string>());
    for (const json& c : ball["children"]) {
      bool found = false;
      for (const json& m : mine["children"]) found |= m == c;
      EXPECT_TRUE(found) << c["name"];
    }
    EXPECT_TRUE(children.count("Mesh"));
    EXPECT_EQ(children.count("Trail") == 1, i < 39 || i == 42);
    // The run's mesh is the preview's mesh.
    json preview = Read("templates/BallMesh" + Two(i) + ".json")["object"];
    for (const json& m : mine["children"])
      if (m["name"] == "Mesh") {
        EXPECT_EQ(m.value("components", json()), preview.value("components", json())) << "the same look in the run and the previews";
        EXPECT_EQ(m.value("children", json()), preview.value("children", json()));
      }
    materials.insert(Read("materials/Ball" + Two(i) + ".json")["mainTexture"].get<std::string>());
  }
  EXPECT_EQ(materials.size(), static_cast<size_t>(wopple::GameConstants::BALL_COUNT)) << "a texture of its own per ball";
}

}  // namespace
