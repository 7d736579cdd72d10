#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/content/AssetLibrary.h"
#include "platform/engine/Fields.h"

namespace wopple {

// Turns one JSON value into a field's input, checked against the field's declaration.
// References to objects are remembered and checked once the whole file has been read.
class FieldParser {
 public:
  using TemplateLookup = std::function<const Prototype*(const std::string&)>;
  FieldParser(AssetLibrary& assets, TemplateLookup templates) : assets_(assets), templates_(std::move(templates)) {}

  // Where the next fields sit, for messages: the file they are written in (a scene's part names
  // its own), the object path and the component ("templates/Segment.json: Segment/Obstacles/Cube:
  // component Diamond").
  void SetWhere(std::string where) { where_ = std::move(where); }
  bool Parse(const FieldDecl& decl, const nlohmann::json& value, FieldInput& out, std::string& error);
  // Every object or component path named by a field must exist in these roots
  // (a template: paths from its root; a scene: the first name picks a root).
  void CheckReferences(const std::vector<const Prototype*>& roots, bool rootsByName,
                       std::vector<std::string>& problems) const;

 private:
  bool ParseOne(const FieldDecl& decl, const nlohmann::json& value, FieldInput& out, std::string& error);
  struct PendingReference {
    std::string path;
    std::string componentType;  // empty for a plain object reference
    std::string field;
    std::string where;  // file, object path and component of the field
  };
  AssetLibrary& assets_;
  TemplateLookup templates_;
  std::vector<PendingReference> references_;
  std::string where_;
};

// Finds a prototype by path the way InstanceContext finds an object in a copy.
const Prototype* ResolvePrototype(const std::vector<const Prototype*>& roots, bool rootsByName,
                                  std::string_view path);

}  // namespace wopple
