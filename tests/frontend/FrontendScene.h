#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shared/GameManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "testing/GameConfig.h"
#include "testing/Harness.h"

namespace wopple::testing {

// A small world for one front-end behaviour type or several: the main camera, fog, the warp
// particles and the game state, and for each type an inactive panel object carrying it, made
// from the type's own field list. Every element field gets a child of that name (an image, a
// text, or an interface element resting at kRestX, kRestY); every sprite field a sprite
// file of that name; every material field a material of that name. So a test reads which
// sprite an image shows by the sprite's file name. A skin's rows come from RowOf(); a row's
// image or text is a child named after the row, and its sprites and materials files of their names.
class FrontendScene : public ::testing::Test {
 protected:
  static constexpr float kRestX = 1500;
  static constexpr float kRestY = -1300;
  static constexpr float kRestScale = 0.5f;

  void Boot(const std::vector<std::string>& types) {
    // The registry is filled by the runtime; a first boot on an empty folder fills it.
    CopyGameConfig(content.path());
    { Harness::Options o; o.contentDir = content.path(); Harness warmup(o); }
    nlohmann::json canvasChildren = nlohmann::json::array();
    for (const std::string& type : types) canvasChildren.push_back(Panel(type));
    const nlohmann::json scene = {
        {"objects",
         {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}},
          {{"name", "Render Settings"}, {"components", {{{"type", "RenderSettings"}, {"fog", true}}}}},
          {{"name", "Warp"}, {"components", {{{"type", "ParticleSystem"}}}}},
          {{"name", "GameManager"}, {"components", {{{"type", "GameManager"}}}}},
          {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", canvasChildren}}}}};
    Write("scenes/Front.json", scene.dump(1));
    Harness::Options o;
    o.contentDir = content.path();
    o.scene = "Front";
    harness = std::make_unique<Harness>(o);
    game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
  }

  GameObject& PanelOf(const std::string& type) { return *harness->Find("Canvas/" + type); }
  GameObject& Element(const std::string& type, const std::string& field) {
    GameObject* o = harness->Find("Canvas/" + type + "/" + field);
    EXPECT_NE(o, nullptr) << type << " has no element " << field;
    return *o;
  }

  // The row a test gives a skin (see SkinTest); types without rows of their own never ask.
  virtual nlohmann::json RowOf(const std::string& type, const std::string& row) {
    ADD_FAILURE() << type << "." << row << ": this test gives no skin rows";
    return nlohmann::json::object();
  }

  TempDir content;
  std::unique_ptr<Harness> harness;
  GameManager* game = nullptr;

 private:
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path file = content / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  void WriteSprite(const std::string& name) {
    Write("sprites/" + name + ".svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
  }
  void WriteMaterial(const std::string& name) { Write("materials/" + name + ".json", R"({"color": "#808080"})"); }
  static nlohmann::json ElementObject(const std::string& name, const char* component) {
    return {{"name", name}, {"components", {{{"type", "UIRect"}}, {{"type", component}, {"color", "#FF0000"}}}}};
  }

  // A skin row as the test gives it, with the element it names made under the panel.
  nlohmann::json Row(const std::string& type, const std::string& row, nlohmann::json& children) {
    nlohmann::json r = RowOf(type, row);
    const std::string path = "Canvas/" + type + "/" + row;
    if (r.contains("sprite")) {
      children.push_back(ElementObject(row, "Image"));
      r["sprite"] = path;
      WriteSprite(r["lightSprite"]);
      WriteSprite(r["darkSprite"]);
    } else if (r.contains("textColour")) {
      children.push_back(ElementObject(row, "Text"));
      r["textColour"] = path;
    } else if (r.contains("imageColour")) {
      children.push_back(ElementObject(row, "Image"));
      r["imageColour"] = path;
    } else if (r.contains("materialColour")) {
      WriteMaterial(r["materialColour"]);
    }
    return r;
  }

  nlohmann::json Panel(const std::string& type) {
    const ComponentRegistry::Entry* entry = ComponentRegistry::Instance().Find(type);
    EXPECT_NE(entry, nullptr) << type << " is not registered";
    nlohmann::json component = {{"type", type}};
    nlohmann::json children = nlohmann::json::array();
    for (const FieldDecl& f : entry ? entry->fields : std::vector<FieldDecl>{}) {
      const std::string path = "Canvas/" + type + "/" + f.name;
      if (f.kind == FieldKind::Record) {
        component[f.name] = Row(type, f.name, children);
      } else if (f.kind == FieldKind::Asset && f.assetKind == "sprite") {
        WriteSprite(f.name);
        component[f.name] = f.name;
      } else if (f.kind == FieldKind::Asset && f.assetKind == "material") {
        WriteMaterial(f.name);
        component[f.name] = f.name;
      } else if (f.kind == FieldKind::Component && f.componentType == "ParticleSystem") {
        component[f.name] = "Warp";
      } else if (f.kind == FieldKind::Component && (f.componentType == "Image" || f.componentType == "Text")) {
        children.push_back(ElementObject(f.name, f.componentType.c_str()));
        component[f.name] = path;
      } else if ((f.kind == FieldKind::Component && f.componentType == "UIRect") || f.kind == FieldKind::Object) {
        // Sliding elements rest off-screen at full size, growing ones at their place at kRestScale.
        const bool grows = f.kind == FieldKind::Object;
        children.push_back({{"name", f.name},
                            {"scale", grows ? kRestScale : 1.0f},
                            {"components", {{{"type", "UIRect"}, {"anchoredPosition", {kRestX, kRestY}}}}}});
        component[f.name] = path;
      }
    }
    return {{"name", type}, {"active", false}, {"components", {{{"type", "UIRect"}}, component}}, {"children", children}};
  }
};

}  // namespace wopple::testing
