#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace wopple {

class Component;
class GameObject;
struct Prototype;

// Finds objects of a copy being made: paths are relative to the copy's root ("" is the root,
// "Wheels/Left" a descendant). In a scene the first name picks one of the scene's roots.
class InstanceContext {
 public:
  InstanceContext(std::vector<GameObject*> roots, bool rootsByName) : roots_(std::move(roots)), byName_(rootsByName) {}
  GameObject* Resolve(std::string_view path) const;

 private:
  std::vector<GameObject*> roots_;
  bool byName_;
};

struct ComponentPrototype {
  std::string typeName;
  std::function<std::unique_ptr<Component>()> create;
  // Field values, applied once the whole copy exists so references inside it resolve.
  std::function<void(Component&, const InstanceContext&)> apply;
  // The templates its fields name: what this component can create, for the content checks.
  std::vector<const Prototype*> templates;
};

// An object tree as content describes it: a template, or one root of a scene.
struct Prototype {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  std::vector<ComponentPrototype> components;
  std::vector<Prototype> children;
};

}  // namespace wopple
