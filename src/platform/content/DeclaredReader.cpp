/*
 * Walks a parsed JSON object along a FieldDecl tree and builds nested FieldInputs, gathering
 * problems instead of stopping at the first one. ReadDeclaredObject and ReadNested call each other
 * as records nest, each step lengthening the path used in messages, while plain values go to the
 * caller's FieldParser. Every level appends to the same problems vector, and an object counts as
 * read when that vector has not grown in the meantime. ReadContentObject and ReadAssetFields start
 * from a file on disk instead of a parsed value.
 */
#include "platform/content/DeclaredReader.h"

#include <algorithm>

#include "platform/content/AssetLibrary.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/ContentJson.h"

namespace wopple {

using nlohmann::json;

std::string ProblemAt(const std::string& file, const std::string& path) {
  return path.empty() ? file : file + ": " + path;
}

std::string FieldProblem(const std::string& file, const std::string& path, const std::string& field,
                         const std::string& problem) {
  return ProblemAt(file, path) + ": field \"" + field + "\": " + problem;
}

namespace {

std::string Child(const std::string& path, const std::string& name) { return path.empty() ? name : path + "." + name; }

// One nested record or array of records, read with its own path so each problem inside names it.
bool ReadNested(FieldParser& parser, const FieldDecl& m, const json& v, const std::string& file,
                const std::string& path, FieldInput& out, std::vector<std::string>& problems) {
  const std::string at = Child(path, m.name);
  if (!m.array) {
    if (!v.is_object()) {
      problems.push_back(FieldProblem(file, path, m.name, "expected an object"));
      return false;
    }
    return ReadDeclaredObject(parser, m, v, file, at, out, problems);
  }
  if (!v.is_array()) {
    problems.push_back(FieldProblem(file, path, m.name, "expected an array of record"));
    return false;
  }
  // A bad item does not end the loop, so one read reports the problems of all items. Bad items are
  // left out of `out`, which is then incomplete, and the false result tells the caller to drop it.
  bool ok = true;
  for (size_t i = 0; i < v.size(); ++i) {
    const std::string item = at + "[" + std::to_string(i) + "]";
    FieldInput in;
    if (!v[i].is_object()) {
      problems.push_back(ProblemAt(file, item) + ": expected an object");
      ok = false;
    } else if (ReadDeclaredObject(parser, m, v[i], file, item, in, problems)) {
      out.items.push_back(std::move(in));
    } else {
      ok = false;
    }
  }
  // Counts what the JSON holds, not what was accepted, so a bad item is not reported a second time
  // as a wrong count.
  if (v.size() < m.minItems || v.size() > m.maxItems) {
    problems.push_back(FieldProblem(file, path, m.name,
                                    std::string(m.minItems == m.maxItems ? "needs exactly " : "needs at least ") +
                                        std::to_string(m.minItems) + " items, got " + std::to_string(v.size())));
    ok = false;
  }
  return ok;
}

}  // namespace

bool ReadDeclaredObject(FieldParser& parser, const FieldDecl& decl, const json& j, const std::string& file,
                        const std::string& path, FieldInput& out, std::vector<std::string>& problems) {
  // The vector may already hold problems of other files or outer records, so success is judged by
  // growth, not by emptiness.
  const size_t before = problems.size();
  if (!j.is_object()) {
    problems.push_back(ProblemAt(file, path) + ": expected an object");
    return false;
  }
  parser.SetWhere(ProblemAt(file, path));
  std::vector<std::string> given;
  for (auto& [name, value] : j.items()) {
    const std::string& key = name;  // a structured binding cannot be captured by clang 14, which builds the fuzzers
    const auto m = std::find_if(decl.members.begin(), decl.members.end(),
                                [&](const FieldDecl& d) { return d.name == key; });
    if (m == decl.members.end()) {
      problems.push_back(FieldProblem(file, path, key, "unknown field"));
      continue;
    }
    // Noted before the value is parsed, so a member that is present but malformed is reported for
    // its value and not also as missing.
    given.push_back(key);
    FieldInput in;
    std::string error;
    if (m->kind == FieldKind::Record) {
      if (!ReadNested(parser, *m, value, file, path, in, problems)) continue;
    } else if (!parser.Parse(*m, value, in, error)) {
      problems.push_back(FieldProblem(file, path, key, error));
      continue;
    }
    // Items follow the JSON's keys and skip absent members, so each one carries the index of its
    // declaration.
    in.member = static_cast<size_t>(m - decl.members.begin());
    out.items.push_back(std::move(in));
  }
  for (const FieldDecl& m : decl.members)
    if (m.required && std::find(given.begin(), given.end(), m.name) == given.end())
      problems.push_back(FieldProblem(file, path, m.name, "missing"));
  // Runs only when nothing else was wrong, so the check can count on known names and on all
  // required members being given.
  if (problems.size() == before && decl.checkMembers)
    if (const std::string why = decl.checkMembers(given); !why.empty()) problems.push_back(ProblemAt(file, path) + ": " + why);
  return problems.size() == before;
}

std::optional<json> ReadContentObject(const std::filesystem::path& contentRoot, const std::string& file,
                                      std::vector<std::string>& problems) {
  bool missing = false;
  if (const std::string why = ContentFileProblem(contentRoot / file, &missing); !why.empty()) {
    problems.push_back(file + ": " + (missing ? std::string("missing or unreadable") : why));
    return std::nullopt;
  }
  std::string error;
  auto j = ReadContentJson(contentRoot / file, error);
  if (!j) {
    problems.push_back(file + ": " + error);
    return std::nullopt;
  }
  if (!j->is_object()) {
    problems.push_back(file + ": expected an object");
    return std::nullopt;
  }
  return j;
}

std::string ContentName(const std::filesystem::path& file) {
  return (file.parent_path().filename() / file.filename()).generic_string();
}

std::string JoinProblems(const std::vector<std::string>& problems) {
  std::string all;
  for (const std::string& p : problems) all += (all.empty() ? "" : "; ") + p;
  return all;
}

FieldInput ReadAssetFields(const std::filesystem::path& file, const FieldDecl& decl, std::string& error) {
  const std::string name = ContentName(file);
  FieldInput in;
  const auto j = ReadContentJson(file, error);
  if (!j) {
    error = name + ": " + error;
    return in;
  }
  std::vector<std::string> problems;
  // Two steps up from content/materials/Track.json lead to content, the root for assets named
  // inside the file.
  AssetLibrary assets(file.parent_path().parent_path());
  // Asset files name no templates.
  FieldParser parser(assets, [](const std::string&) -> const Prototype* { return nullptr; });
  // `error` is written only on failure, so the caller must clear it first and take an empty text
  // as success.
  if (!ReadDeclaredObject(parser, decl, *j, name, "", in, problems)) error = JoinProblems(problems);
  return in;
}

}  // namespace wopple
