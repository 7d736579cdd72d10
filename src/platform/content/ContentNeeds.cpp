#include "platform/content/ContentNeeds.h"

#include <map>
#include <optional>
#include <set>

#include "platform/content/FieldParser.h"

namespace wopple {

namespace {

bool Carries(const Prototype& object, const std::string& type) {
  for (const ComponentPrototype& c : object.components)
    if (c.typeName == type) return true;
  return false;
}

// A scene's objects and the templates it can create, walked in the order the scene wakes:
// root after root, each object's components in turn, then its children.
class SceneWalk {
 public:
  explicit SceneWalk(const ComponentRegistry& registry) : registry_(registry) {}

  // A component that needs managers, as the walk met it.
  struct Needer {
    std::string where;  // "file: object path: component Type"
    const ComponentNeeds* needs;
    std::optional<size_t> wakesAt;  // its place in the waking order, when it wakes with the scene
    std::string templateFile;       // when it sits in a template: that template's file
  };
  // Where a component type first wakes with the scene.
  struct Awake {
    size_t at;
    std::string object;
  };

  void Scene(const std::vector<Prototype>& roots, const std::string& file,
             const std::function<std::string(const Prototype*)>& templateFile) {
    for (const Prototype& root : roots) Object(root, "", true, file, false);
    // Templates found on the way join the end of the list, so this reaches every one the scene
    // can create, however deep.
    for (size_t i = 0; i < templates_.size(); ++i) {
      const Prototype* t = templates_[i];
      Object(*t, "", true, templateFile(t), true);
    }
  }

  const std::vector<Needer>& needers() const { return needers_; }
  const Awake* FirstAwake(const std::string& type) const {
    auto it = firstAwake_.find(type);
    return it == firstAwake_.end() ? nullptr : &it->second;
  }

 private:
  void Object(const Prototype& p, const std::string& parentPath, bool parentActive, const std::string& file,
              bool inTemplate) {
    const std::string path = parentPath.empty() ? p.name : parentPath + "/" + p.name;
    const bool wakes = !inTemplate && parentActive && p.active;
    for (const ComponentPrototype& c : p.components) {
      const size_t at = order_++;
      if (wakes) firstAwake_.try_emplace(c.typeName, Awake{at, path});
      for (const Prototype* t : c.templates)
        if (seen_.insert(t).second) templates_.push_back(t);
      const ComponentRegistry::Entry* entry = registry_.Find(c.typeName);
      if (entry && !entry->needs.managers.empty())
        needers_.push_back({file + ": " + path + ": component " + c.typeName, &entry->needs,
                            wakes ? std::optional<size_t>(at) : std::nullopt, inTemplate ? file : ""});
    }
    for (const Prototype& child : p.children) Object(child, path, parentActive && p.active, file, inTemplate);
  }

  const ComponentRegistry& registry_;
  size_t order_ = 0;
  std::map<std::string, Awake> firstAwake_;
  std::vector<Needer> needers_;
  std::vector<const Prototype*> templates_;
  std::set<const Prototype*> seen_;
};

}  // namespace

void CheckNeededChildren(const Prototype& object, const std::string& path, const ComponentRegistry& registry,
                         const std::string& file, std::vector<std::string>& problems) {
  for (const ComponentPrototype& c : object.components) {
    const ComponentRegistry::Entry* entry = registry.Find(c.typeName);
    if (!entry) continue;  // already reported as an unknown component
    for (const ComponentNeeds::Child& child : entry->needs.children) {
      const std::string where = file + ": " + path + ": component " + c.typeName + ": child \"" + child.path + "\": ";
      const Prototype* target = ResolvePrototype({&object}, false, child.path);
      const std::string type = RegisteredNameOf(*child.component);
      if (!target) problems.push_back(where + "no such object");
      else if (!Carries(*target, type)) problems.push_back(where + "has no " + type);
    }
  }
}

void CheckSceneManagers(const std::vector<Prototype>& roots, const std::string& file,
                        const std::function<std::string(const Prototype*)>& templateFile,
                        const ComponentRegistry& registry, std::vector<std::string>& problems) {
  SceneWalk walk(registry);
  walk.Scene(roots, file, templateFile);
  // A missing manager is one line per manager, naming the first component that needs it.
  struct Missing {
    std::string line;
    size_t more = 0;
  };
  std::map<std::string, Missing> missing;
  std::vector<std::string> order;
  std::set<std::string> said;
  for (const SceneWalk::Needer& n : walk.needers()) {
    for (const std::type_info* manager : n.needs->managers) {
      const std::string name = RegisteredNameOf(*manager);
      if (!registry.Find(name)) {
        const std::string line = n.where + ": needs \"" + name + "\", which is not a registered component";
        if (said.insert(line).second) problems.push_back(line);
        continue;
      }
      const SceneWalk::Awake* awake = walk.FirstAwake(name);
      if (!awake) {
        auto [it, added] = missing.try_emplace(name);
        if (!added) {
          ++it->second.more;
          continue;
        }
        order.push_back(name);
        it->second.line = n.where + ": needs a " + name + " on an object active at the start of " +
                          (n.templateFile.empty() ? "the scene" : file + ", which can create this template");
      } else if (n.wakesAt && awake->at > *n.wakesAt) {
        problems.push_back(n.where + ": needs a " + name + " awake before it, but the first is on \"" + awake->object +
                           "\", which wakes later (put it earlier in the scene)");
      }
    }
  }
  for (const std::string& name : order) {
    const Missing& m = missing[name];
    problems.push_back(m.line + (m.more ? " (and " + std::to_string(m.more) + " more components need it)" : ""));
  }
}

}  // namespace wopple
