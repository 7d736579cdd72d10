/*
 * Keeps two maps that Add fills together: content name to entry, and C++ type to content name.
 * Describing a component reference field goes the second way, through RegisteredNameOf and the
 * shared instance.
 */
#include "platform/engine/ComponentRegistry.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace wopple {

const char* FieldKindName(FieldKind k) {
  switch (k) {
    case FieldKind::Float: return "number";
    case FieldKind::Int: return "integer";
    case FieldKind::Bool: return "bool";
    case FieldKind::String: return "string";
    case FieldKind::Vec2: return "2-vector";
    case FieldKind::Vec3: return "3-vector";
    case FieldKind::Color: return "colour";
    case FieldKind::Object: return "object path";
    case FieldKind::Component: return "component path";
    case FieldKind::Asset: return "asset name";
    case FieldKind::Template: return "template name";
    case FieldKind::Record: return "record";
    case FieldKind::Key: return "key";
  }
  return "?";
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

// Compares names in declaration order, so the first of two equal names wins.
const FieldDecl* ComponentRegistry::Entry::Field(std::string_view field) const {
  for (const FieldDecl& d : fields)
    if (d.name == field) return &d;
  return nullptr;
}

// Registering a name again replaces its entry, but the earlier type still maps to that name.
void ComponentRegistry::Add(const std::type_info& type, Entry entry) {
  nameByType_[type] = entry.name;
  // A separate key, since the entry and the name inside it are moved away in the next call.
  const std::string name = entry.name;
  byName_.insert_or_assign(name, std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &it->second;
}

std::string ComponentRegistry::NameOf(const std::type_info& type) const {
  auto it = nameByType_.find(type);
  return it == nameByType_.end() ? std::string() : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> names;
  for (auto& [n, e] : byName_) names.push_back(n);
  return names;
}

// An unregistered type gives type.name(), whose spelling depends on the compiler, so the result
// may not be a content name.
std::string RegisteredNameOf(const std::type_info& type) {
  std::string n = ComponentRegistry::Instance().NameOf(type);
  return n.empty() ? type.name() : n;
}


}  // namespace wopple
