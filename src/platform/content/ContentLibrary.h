#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/AssetLibrary.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Prototype.h"

namespace wopple {

// The game's content, read and checked before the game starts:
//   templates/<Name>.json  {"object": {...}}         copied at run time (segments, balls, effects)
//   scenes/<Name>.json     {"objects": [{...}, ...]}  loaded whole
// Objects are {"name", "tag", "layer", "active", "position", "rotation" (Euler degrees), "scale",
// "components": [{"type": "Name", <field>: <value>, ...}], "children": [...]}.
class ContentLibrary {
 public:
  // Reads everything under `root`. Throws ContentError listing every problem found.
  ContentLibrary(std::filesystem::path root, const ComponentRegistry& registry, AssetLibrary& assets);

  const Prototype* Template(std::string_view name) const;
  const std::vector<Prototype>* Scene(std::string_view name) const;
  std::vector<std::string> TemplateNames() const;
  std::vector<std::string> SceneNames() const;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<Prototype>, std::less<>> templates_;
  std::map<std::string, std::vector<Prototype>, std::less<>> scenes_;
};

}  // namespace wopple
