#pragma once
#include <array>
#include <optional>
#include <string_view>

#include <spdlog/spdlog.h>

#include "platform/engine/Fields.h"

namespace wopple {

// Content gives enumerations by name ("Radial360"). A type opts in by specialising EnumNames
// with its names in declaration order; the first one is the fallback for an unknown name.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires { EnumNames<E>::kNames; EnumNames<E>::kTypeName; };

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  const auto& names = EnumNames<E>::kNames;
  for (size_t i = 0; i < names.size(); ++i)
    if (name == names[i]) return static_cast<E>(i);
  return std::nullopt;
}

template <NamedEnum E>
const char* EnumName(E value) {
  const auto& names = EnumNames<E>::kNames;
  const auto i = static_cast<size_t>(value);
  return i < names.size() ? names[i] : "?";
}

template <NamedEnum E>
struct FieldTraits<E> {
  static void Describe(FieldDecl& d) {
    d.kind = FieldKind::String;
    for (const char* name : EnumNames<E>::kNames) d.choices.emplace_back(name);
  }
  static E From(const FieldInput& in, const InstanceContext&) {
    if (auto e = EnumFromName<E>(in.text)) return *e;
    spdlog::error("unknown {} '{}', using '{}'", EnumNames<E>::kTypeName, in.text, EnumNames<E>::kNames[0]);
    return static_cast<E>(0);
  }
};

}  // namespace wopple
