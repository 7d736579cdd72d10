#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/FieldParser.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Prototype.h"

namespace wopple {

// Reads the files that are not scenes (materials, animations, sounds, configuration) the way a
// scene's components are read: the file kind is a record type R that declares its members in
// `static void DeclareMembers(MemberList<R>&)`, nested records and arrays of them included, and
// every problem is reported as "<file>: <path>: field "<name>": <problem>"
// ("animations/Spin.json: states[0].tracks[0]: field "keys": expected an array of ...").

// Where a problem sits: the file, then the object path inside it when there is one.
std::string ProblemAt(const std::string& file, const std::string& path);
// "<file>: <path>: field "<name>": <problem>".
std::string FieldProblem(const std::string& file, const std::string& path, const std::string& field,
                         const std::string& problem);

// Checks `j` against the record `decl` and fills `out` with what it gives: unknown keys, missing
// required members, values of the wrong kind; nested records (and arrays of them) are read the
// same way, their path growing ("states[0].tracks[1]"). False when any problem was found.
bool ReadDeclaredObject(FieldParser& parser, const FieldDecl& decl, const nlohmann::json& j,
                        const std::string& file, const std::string& path, FieldInput& out,
                        std::vector<std::string>& problems);

// Reads `j` (at `path` in `file`) as an R; nullopt, with the problems added, when it is not one.
template <class R>
std::optional<R> ReadDeclared(FieldParser& parser, const nlohmann::json& j, const std::string& file,
                              const std::string& path, std::vector<std::string>& problems) {
  FieldInput in;
  if (!ReadDeclaredObject(parser, FieldTraits<R>::Decl(), j, file, path, in, problems)) return std::nullopt;
  return FieldTraits<R>::From(in, InstanceContext({}, false));
}

// Reads the JSON file `file` of the content folder (within the limits of ReadContentJson) as a
// JSON object; nullopt, with the problem ("<file>: missing or unreadable") added, when it is not.
std::optional<nlohmann::json> ReadContentObject(const std::filesystem::path& contentRoot, const std::string& file,
                                                std::vector<std::string>& problems);

// The name a content file goes by in messages: its folder and its name ("materials/Track.json").
std::string ContentName(const std::filesystem::path& file);
// Problems as one line, for the asset readers that answer with one text.
std::string JoinProblems(const std::vector<std::string>& problems);

// Reads the asset file `file` (content/<folder>/<name>.json) as an R; nullopt with every problem
// in `error` when it is not one. Assets named inside it are looked up in the same content folder.
FieldInput ReadAssetFields(const std::filesystem::path& file, const FieldDecl& decl, std::string& error);
template <class R>
std::optional<R> ReadDeclaredAsset(const std::filesystem::path& file, std::string& error) {
  error.clear();
  FieldInput in = ReadAssetFields(file, FieldTraits<R>::Decl(), error);
  if (!error.empty()) return std::nullopt;
  return FieldTraits<R>::From(in, InstanceContext({}, false));
}

}  // namespace wopple
