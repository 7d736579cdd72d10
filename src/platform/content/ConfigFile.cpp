/*
 * Reads one JSON object from the content folder into a FieldInput as a record declares it,
 * collecting the problems of both steps in one list before throwing.
 */
#include "platform/content/ConfigFile.h"

#include <vector>

#include "platform/content/AssetLibrary.h"
#include "platform/content/ContentError.h"

namespace wopple {

FieldInput ReadConfigFields(const std::filesystem::path& contentRoot, const std::string& file, const FieldDecl& decl) {
  std::vector<std::string> problems;
  FieldInput in;
  if (auto j = ReadContentObject(contentRoot, file, problems)) {
    // Configuration names no assets or templates.
    AssetLibrary assets(contentRoot);
    // The parser needs an asset library and a template lookup, so it gets a library with no kinds
    // registered and a lookup that finds nothing.
    FieldParser parser(assets, [](const std::string&) -> const Prototype* { return nullptr; });
    ReadDeclaredObject(parser, decl, *j, file, "", in, problems);
  }
  if (!problems.empty()) throw ContentError(std::move(problems));
  return in;
}

}  // namespace wopple
