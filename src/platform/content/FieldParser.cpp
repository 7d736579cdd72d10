/*
 * Converts JSON values to FieldInputs according to the kind of each FieldDecl. Parse deals with
 * arrays and hands single values to ParseOne, which calls Parse again for the members of a record,
 * so the two can nest. Assets and templates are looked up at once, but object and component paths
 * are only stored in references_, because the objects they name may not have been read yet.
 * CheckReferences therefore has to run after the last Parse, on the finished roots. Parsing stops
 * at the first problem in a value, whereas CheckReferences reports every bad reference.
 */
#include "platform/content/FieldParser.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/ObjectPath.h"

namespace wopple {

using nlohmann::json;

namespace {

// The registered name of the component a reference asks for, looked up now rather than when the
// field was declared, so the order in which the folders register their types does not matter.
std::string RequiredComponent(const FieldDecl& decl) {
  return decl.componentTypeInfo ? RegisteredNameOf(*decl.componentTypeInfo) : decl.componentType;
}

std::string Describe(const json& v) {
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a bool";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    default: return v.is_number_integer() || v.is_number_unsigned() ? "an integer" : "a number";
  }
}

// A JSON integer an int can hold (larger ones would wrap).
bool FitsInt(const json& v) {
  // Unsigned values are compared as unsigned: read as a signed 64-bit number, 18446744073709551615
  // would become -1 and pass. The caller must have made sure that `v` is an integer.
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  const auto i = v.get<std::int64_t>();
  return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

// Needs exactly `n` numbers. Components are written as they are read, so after a false result
// `out` may be partly changed; a wrong length leaves it untouched.
bool Numbers(const json& v, size_t n, Vec4& out) {
  if (!v.is_array() || v.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!v[i].is_number()) return false;
    out[static_cast<int>(i)] = v[i].get<float>();
  }
  return true;
}

// "#RRGGBB" or "#RRGGBBAA", or [r, g, b] / [r, g, b, a] in 0..1.
bool ParseColor(const json& v, Vec4& out) {
  if (v.is_string()) {
    const std::string s = v;
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // std::stoi would take a sign or a space, stop early at a stray letter, or throw, so only hex
    // digits may reach it.
    if (s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return false;
    // Two hex digits from position `at`, scaled to 0..1: in "#FF8000", byte(1) is 1, byte(3) is
    // 128/255 or about 0.502, and byte(5) is 0.
    auto byte = [&](size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
    out = Vec4(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f);
    return true;
  }
  // Alpha is set first because the three-number form leaves w alone: [1, 0.5, 0] gives (1, 0.5, 0,
  // 1). The four-number attempt rejects that array by its length before writing anything.
  out.w = 1;
  return Numbers(v, 4, out) || Numbers(v, 3, out);
}

}  // namespace

bool FieldParser::Parse(const FieldDecl& decl, const json& value, FieldInput& out, std::string& error) {
  if (!decl.array) return ParseOne(decl, value, out, error);
  if (!value.is_array()) {
    error = std::string("expected an array of ") + FieldKindName(decl.kind) + ", got " + Describe(value);
    return false;
  }
  for (size_t i = 0; i < value.size(); ++i) {
    FieldInput item;
    if (!ParseOne(decl, value[i], item, error)) {
      error = "item " + std::to_string(i) + ": " + error;
      return false;
    }
    out.items.push_back(std::move(item));
  }
  // Checked after the items, so a malformed item is reported ahead of a wrong count.
  if (value.size() < decl.minItems || value.size() > decl.maxItems) {
    error = std::string(decl.minItems == decl.maxItems ? "needs exactly " : "needs at least ") +
            std::to_string(decl.minItems) + " items, got " + std::to_string(value.size());
    return false;
  }
  return true;
}

bool FieldParser::ParseOne(const FieldDecl& decl, const json& v, FieldInput& out, std::string& error) {
  // Fills `error` and returns false, so a case can report and leave in one statement.
  auto expected = [&](const char* what) {
    error = std::string("expected ") + what + ", got " + Describe(v);
    return false;
  };
  switch (decl.kind) {
    case FieldKind::Float:
      if (!v.is_number()) return expected("a number");
      out.number = v.get<float>();
      return true;
    case FieldKind::Int:
      // A number written as 3.0 is a floating-point value to the JSON library and is refused here;
      // nothing is rounded.
      if (!v.is_number_integer()) return expected("an integer");
      if (!FitsInt(v)) {
        error = "expected an integer, got " + v.dump() + ", beyond the range of an int";
        return false;
      }
      out.integer = v.get<int>();
      return true;
    case FieldKind::Bool:
      if (!v.is_boolean()) return expected("true or false");
      out.flag = v.get<bool>();
      return true;
    case FieldKind::String:
      if (!v.is_string()) return expected("a string");
      out.text = v.get<std::string>();
      // An empty list of choices means that any text will do.
      if (!decl.choices.empty() && std::find(decl.choices.begin(), decl.choices.end(), out.text) == decl.choices.end()) {
        error = "\"" + out.text + "\" is not one of";
        for (const std::string& c : decl.choices) error += " \"" + c + "\"";
        return false;
      }
      return true;
    case FieldKind::Vec2:
      if (!Numbers(v, 2, out.vector)) return expected("two numbers");
      return true;
    case FieldKind::Vec3:
      if (!Numbers(v, 3, out.vector)) return expected("three numbers");
      return true;
    case FieldKind::Color:
      if (!ParseColor(v, out.vector)) return expected("a colour (\"#RRGGBB\", \"#RRGGBBAA\" or 3-4 numbers)");
      return true;
    case FieldKind::Object:
    case FieldKind::Component:
      if (!v.is_string()) return expected("an object path");
      out.text = v.get<std::string>();
      // An empty component name marks a plain object reference, for which only existence is
      // checked. where_ is copied because the next SetWhere replaces it, long before the reference
      // is checked.
      references_.push_back({out.text, decl.kind == FieldKind::Component ? RequiredComponent(decl) : "", decl.name, where_});
      return true;
    case FieldKind::Asset: {
      if (!v.is_string()) return expected(("a " + decl.assetKind + " name").c_str());
      out.asset = assets_.Get(decl.assetKind, v.get<std::string>(), error);
      return out.asset != nullptr;
    }
    case FieldKind::Record: {
      if (!v.is_object()) return expected("an object");
      std::vector<std::string> given;
      for (auto& [name, value] : v.items()) {
        const std::string& key = name;  // a structured binding cannot be captured by clang 14, which builds the fuzzers
        const auto m = std::find_if(decl.members.begin(), decl.members.end(),
                                    [&](const FieldDecl& d) { return d.name == key; });
        if (m == decl.members.end()) {
          error = "unknown member \"" + key + "\"";
          return false;
        }
        // A copy, because the declaration is const and the member needs a longer name for
        // messages: member "target" of field "track" becomes "track.target".
        FieldDecl member = *m;
        member.name = decl.name + "." + key;  // a dangling reference names the record and its member
        FieldInput in;
        if (!Parse(member, value, in, error)) {
          error = "member \"" + key + "\": " + error;
          return false;
        }
        // Taken from the iterator into decl.members, since the renamed copy has no place in that
        // list.
        in.member = static_cast<size_t>(m - decl.members.begin());
        out.items.push_back(std::move(in));
        given.push_back(key);
      }
      for (const FieldDecl& m : decl.members)
        if (m.required && std::find(given.begin(), given.end(), m.name) == given.end()) {
          error = "member \"" + m.name + "\": missing";
          return false;
        }
      // Without a check the error becomes empty, which is also the success result.
      error = decl.checkMembers ? decl.checkMembers(given) : std::string();
      return error.empty();
    }
    case FieldKind::Key:
      // The size test comes before the indexing, which is undefined past the end of a const array.
      // [0.5, [1, 2, 3]] gives number 0.5 and vector (1, 2, 3).
      if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !Numbers(v[1], 3, out.vector))
        return expected("[time, [x, y, z]] of numbers");
      out.number = v[0].get<float>();
      return true;
    case FieldKind::Template:
      if (!v.is_string()) return expected("a template name");
      out.prototype = templates_(v.get<std::string>());
      if (!out.prototype) {
        error = "no template \"" + v.get<std::string>() + "\" (templates/" + v.get<std::string>() + ".json)";
        return false;
      }
      return true;
  }
  return false;
}

// With rootsByName the first name of the path picks the root and the rest is followed below it;
// otherwise the whole path starts at the first root. Among roots or siblings of the same name, the
// first one wins.
const Prototype* ResolvePrototype(const std::vector<const Prototype*>& roots, bool rootsByName,
                                  std::string_view path) {
  if (roots.empty()) return nullptr;
  const Prototype* root = roots.front();
  if (rootsByName) {
    const auto [rootName, rest] = SplitFirst(path);
    root = nullptr;
    for (const Prototype* r : roots)
      if (r->name == rootName) { root = r; break; }
    path = rest;
  }
  return FollowPath(root, path, [](const Prototype* at, std::string_view name) -> const Prototype* {
    for (const Prototype& c : at->children)
      if (c.name == name) return &c;
    return nullptr;
  });
}

void FieldParser::CheckReferences(const std::vector<const Prototype*>& roots, bool rootsByName,
                                  std::vector<std::string>& problems) const {
  for (const PendingReference& r : references_) {
    const Prototype* target = ResolvePrototype(roots, rootsByName, r.path);
    if (!target) {
      problems.push_back(r.where + ": field \"" + r.field + "\": dangling reference \"" + r.path + "\"");
      continue;
    }
    if (r.componentType.empty()) continue;
    bool has = false;
    // Names must match exactly, so a component registered under another name does not count, even
    // if its type derives from the one asked for.
    for (const ComponentPrototype& c : target->components) has |= c.typeName == r.componentType;
    if (!has)
      problems.push_back(r.where + ": field \"" + r.field + "\": \"" + r.path + "\" has no " + r.componentType);
  }
}

}  // namespace wopple
