#pragma once
#include <string_view>
#include <utility>

namespace wopple {

// Object paths are names joined by '/': "Obstacles/Cube". Empty parts and "." stay in place.
// Splits off the first name: "Canvas/HUD/Score" -> {"Canvas", "HUD/Score"}.
inline std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

// Walks a path down a tree of any node type; `child(node, name)` gives the named child or null
// (and may answer ".." with the parent).
template <class Node, class Child>
Node* FollowPath(Node* at, std::string_view path, Child&& child) {
  while (at && !path.empty()) {
    auto [name, rest] = SplitFirst(path);
    path = rest;
    if (name.empty() || name == ".") continue;
    at = child(at, name);
  }
  return at;
}

}  // namespace wopple
