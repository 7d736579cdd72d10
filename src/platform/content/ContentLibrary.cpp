/*
 * Turns template and scene JSON into Prototype trees whose components carry their parsed field
 * values, ready to be applied to instances. The constructor enters every template empty, fills
 * each through a Reader and a FieldParser, then reads the scenes the same way, with included parts
 * read in place. Readers, reference checks and the asset load all append to one problem list, and
 * a list that is not empty is thrown as a ContentError. A library that exists has therefore passed
 * all of these checks, and its lookups only read the two maps.
 */
#include "platform/content/ContentLibrary.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/content/ContentError.h"
#include "platform/content/ContentNeeds.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/ContentJson.h"
#include "platform/content/ContentLimits.h"
#include "platform/content/FieldParser.h"

namespace wopple {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A key added here also needs handling in ReadObject, and a key handled there but absent here is
// reported as unknown. "include" is absent because ReadObject branches off before this check.
const std::set<std::string> kObjectKeys{"name", "tag", "layer", "active", "position", "rotation", "scale",
                                        "components", "children"};

// A scene entry {"include": "Name", "active": ...} stands for the object in scenes/parts/Name.json, so a big
// scene can be kept as one file per panel. Paths in a part are scene paths, as if it were written inline.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > limits::kMaxNameLength) return false;
  // No dot or slash gets through, so the name cannot lead out of scenes/parts. The cast is needed
  // because isalnum is undefined for negative char values.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ')) return false;
  return true;
}

// Reads one content file, or records why it cannot be read.
std::optional<json> ReadJson(const fs::path& file, const std::string& shown, std::vector<std::string>& problems) {
  std::string error;
  auto j = ReadContentJson(file, error);
  if (!j) problems.push_back(shown + ": " + error);
  return j;
}

// A path as messages show it: the middle of a very long one left out.
std::string ShortPath(const std::string& path) {
  // Anything over 160 characters comes out as 80 + 3 + 60 = 143.
  return path.size() <= 160 ? path : path.substr(0, 80) + "..." + path.substr(path.size() - 60);
}

// Counts one level of objects while it lives.
struct NestingLevel {
  // The destructor gives the level back on every early return of ReadObject. Copying is deleted
  // because a copy would take the same level off twice.
  explicit NestingLevel(int& depth) : depth_(depth) { ++depth_; }
  ~NestingLevel() { --depth_; }
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;
  int& depth_;
};

// Builds prototypes from JSON, collecting every problem instead of stopping at the first.
class Reader {
 public:
  // One Reader serves one top-level file. The registry, parser and problem list are held by
  // reference and must outlive it. Leaving out partsFolder turns includes off, as for templates.
  Reader(std::string file, const ComponentRegistry& registry, FieldParser& fields, std::vector<std::string>& problems,
         fs::path partsFolder = {})
      : file_(std::move(file)), registry_(registry), fields_(fields), problems_(problems),
        partsFolder_(std::move(partsFolder)) {}

  // Fills `out` in place. A bad field is reported and keeps its default while reading goes on, so
  // one pass finds as many problems as it can. `where` is the parent's path, empty for a root.
  void ReadObject(const json& j, Prototype& out, const std::string& where) {
    if (!j.is_object()) return Problem(where, "an object must be a JSON object");
    // Comes before the level count, so an include entry uses no level of its own; the part's
    // object is counted when ReadInclude calls back here.
    if (j.contains("include")) return ReadInclude(j, out, where);
    const NestingLevel level(depth_);
    // A root is level 1, so with a limit of 32 the 32nd level is still read and the 33rd is
    // refused.
    if (depth_ > limits::kMaxObjectDepth)
      return Problem(ShortPath(where), "\"children\": objects nested deeper than " +
                                           std::to_string(limits::kMaxObjectDepth) + " levels");
    for (auto& [key, value] : j.items())
      if (!kObjectKeys.count(key)) Problem(where, "unknown key \"" + key + "\"");
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
      Problem(where, "\"name\" must be a non-empty string");
    else
      out.name = j["name"];
    // The name has to be read first, because later problems carry it: a child Play of Canvas is
    // reported as Canvas/Play.
    const std::string path = where.empty() ? out.name : where + "/" + out.name;
    if (j.contains("tag")) {
      if (j["tag"].is_string()) out.tag = j["tag"];
      else Problem(path, "\"tag\" must be a string");
    }
    if (j.contains("layer")) {
      // The integer test comes first, so 3.0 is refused like 3.5, while 0 and 31 both pass.
      if (j["layer"].is_number_integer() && j["layer"] >= 0 && j["layer"] <= 31) out.layer = j["layer"];
      else Problem(path, "\"layer\" must be an integer 0..31");
    }
    if (j.contains("active")) {
      if (j["active"].is_boolean()) out.active = j["active"];
      else Problem(path, "\"active\" must be true or false");
    }
    if (j.contains("position")) ReadVec3(j["position"], out.position, path, "position");
    if (j.contains("rotation")) {
      // Read into a local first, so a malformed rotation leaves out.rotation at its default.
      Vec3 euler(0);
      if (ReadVec3(j["rotation"], euler, path, "rotation")) out.rotation = EulerDegrees(euler);
    }
    if (j.contains("scale")) {
      if (j["scale"].is_number()) out.scale = Vec3(j["scale"].get<float>());
      else ReadVec3(j["scale"], out.scale, path, "scale");
    }
    // Vectors sized once: some 2,600 objects are held for the whole game, and a vector grown
    // item by item keeps up to as much room again unused.
    if (j.contains("components")) {
      if (!j["components"].is_array()) Problem(path, "\"components\" must be an array");
      else {
        out.components.reserve(j["components"].size());
        for (const json& c : j["components"]) ReadComponent(c, out, path);
      }
    }
    if (j.contains("children")) {
      if (!j["children"].is_array()) return Problem(path, "\"children\" must be an array");
      out.children.reserve(j["children"].size());
      for (const json& c : j["children"]) {
        // Built in place: the reference stays good during the recursion because nothing else is
        // added to this vector until it returns.
        out.children.emplace_back();
        ReadObject(c, out.children.back(), path);
      }
    }
    // Has to follow the children, since it looks up the child paths that the components need.
    CheckNeededChildren(out, path, registry_, file_, problems_);
  }

 private:
  void ReadInclude(const json& j, Prototype& out, const std::string& where) {
    for (auto& [key, value] : j.items())
      if (key != "include" && key != "active") Problem(where, "an include takes only \"include\" and \"active\", not \"" + key + "\"");
    // An empty parts folder marks a Reader made for a template.
    if (partsFolder_.empty()) return Problem(where, "\"include\" is only allowed in scenes");
    if (!j["include"].is_string() || !IsPlainName(j["include"].get<std::string>()))
      return Problem(where, "\"include\" must name a file in scenes/parts (up to " + std::to_string(limits::kMaxNameLength) +
                                " letters, digits, spaces, _ or -)");
    const std::string name = j["include"];
    // The list holds only the parts open right now, so a part may appear twice side by side, but A
    // including B including A is refused.
    if (std::find(including_.begin(), including_.end(), name) != including_.end())
      return Problem(where, "\"include\" of \"" + name + "\" includes itself");
    // A part whose object is itself an include never reaches the level count in ReadObject, so
    // such chains need their own bound.
    if (including_.size() >= static_cast<size_t>(limits::kMaxObjectDepth))
      return Problem(ShortPath(where), "\"include\": parts included inside each other deeper than " +
                                           std::to_string(limits::kMaxObjectDepth) + " levels");
    const std::string shown = "scenes/parts/" + name + ".json";
    auto part = ReadJson(partsFolder_ / (name + ".json"), shown, problems_);
    if (!part) return;
    if (!part->is_object() || !part->contains("object")) return problems_.push_back(shown + ": needs one \"object\"");
    // Problems inside the part name the part's file, while `where` stays the path in the scene.
    // Both file_ and including_ must be put back before the next sibling is read.
    std::string outerFile = file_;
    file_ = shown;
    including_.push_back(name);
    ReadObject((*part)["object"], out, where);
    including_.pop_back();
    file_ = outerFile;
    // Applied after the part is read, so it overrides the part's own "active"; with nested
    // includes the outermost one wins.
    if (j.contains("active")) {
      if (j["active"].is_boolean()) out.active = j["active"];
      else Problem(where, "\"active\" must be true or false");
    }
  }

  // The templates a template field names, added to `named`.
  static void TemplatesNamed(const FieldInput& input, std::vector<const Prototype*>& named) {
    // Covers a single template and a list of them. CheckSceneManagers later follows these pointers
    // to reach what a scene can create.
    if (input.prototype) named.push_back(input.prototype);
    for (const FieldInput& item : input.items)
      if (item.prototype) named.push_back(item.prototype);
  }

  void Problem(const std::string& where, const std::string& what) {
    // Gives lines such as: scenes/Menu.json: Canvas/Play: "tag" must be a string. The path part is
    // dropped when empty.
    problems_.push_back(file_ + ": " + (where.empty() ? "" : where + ": ") + what);
  }

  bool ReadVec3(const json& j, Vec3& out, const std::string& path, const char* key) {
    // All three entries are checked before `out` is written, so [1, "x", 3] changes nothing.
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number()) {
      Problem(path, std::string("\"") + key + "\" must be three numbers");
      return false;
    }
    out = Vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    return true;
  }

  // An unknown type adds nothing to the owner. A component with bad fields is still added with its
  // good ones, so the later checks for needed components do not also report it as absent.
  void ReadComponent(const json& j, Prototype& owner, const std::string& path) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
      return Problem(path, "a component needs a \"type\" name");
    const std::string type = j["type"];
    const ComponentRegistry::Entry* entry = registry_.Find(type);
    if (!entry) return Problem(path, "unknown component \"" + type + "\"");
    const std::string where = path + ": component " + type;
    // Each value keeps only its field's setter: the whole declaration (names, choices, record
    // members) stays in the registry instead of being copied into every component of content.
    std::vector<std::pair<decltype(FieldDecl::set), FieldInput>> values;
    // "type" is known to be present, so size() is at least 1 and the subtraction cannot wrap.
    values.reserve(j.size() - 1);  // every key but "type"
    std::vector<const Prototype*> templates;
    fields_.SetWhere(file_ + ": " + where);
    for (auto& [key, value] : j.items()) {
      if (key == "type") continue;
      const FieldDecl* decl = entry->Field(key);
      if (!decl) {
        Problem(where, "unknown field \"" + key + "\"");
        continue;
      }
      std::string error;
      FieldInput input;
      if (!fields_.Parse(*decl, value, input, error)) {
        Problem(where, "field \"" + key + "\": " + error);
        continue;
      }
      // Must come before the next line, which moves the input away.
      if (decl->kind == FieldKind::Template) TemplatesNamed(input, templates);
      values.emplace_back(decl->set, std::move(input));
    }
    // Looks at the JSON rather than the parsed values, so a required field with a bad value is
    // reported once, for its value.
    for (const FieldDecl& decl : entry->fields)
      if (decl.required && !j.contains(decl.name)) Problem(where, "field \"" + decl.name + "\": must be set");
    ComponentPrototype cp;
    cp.typeName = type;
    cp.create = entry->create;
    cp.templates = std::move(templates);
    // The closure owns the values and leaves them unchanged, so it can be applied to any number of
    // instances. Setters run in the order of j.items(), which nlohmann's default json sorts by
    // key, not in file order.
    cp.apply = [values = std::move(values)](Component& c, const InstanceContext& ctx) {
      for (const auto& [set, input] : values) set(c, input, ctx);
    };
    owner.components.push_back(std::move(cp));
  }

  std::string file_;
  const ComponentRegistry& registry_;
  FieldParser& fields_;
  std::vector<std::string>& problems_;
  fs::path partsFolder_;
  // Names of the parts being read, outermost first.
  std::vector<std::string> including_;
  int depth_ = 0;  // objects open in ReadObject, parts included
};

}  // namespace

ContentLibrary::ContentLibrary(fs::path root, const ComponentRegistry& registry, AssetLibrary& assets)
    : root_(std::move(root)) {
  std::vector<std::string> problems;
  // The one problem thrown at once, since without the folder there is nothing to read.
  if (!fs::is_directory(root_)) throw ContentError({"content folder " + root_.string() + " does not exist"});

  // Every template exists (empty) before any is read, so templates can name each other.
  const auto templateFiles = ListContentFiles(root_, "templates", {".json"}, problems);
  for (const fs::path& f : templateFiles) templates_[f.stem().string()] = std::make_unique<Prototype>();
  auto findTemplate = [this](const std::string& name) { return Template(name); };

  for (const fs::path& f : templateFiles) {
    const std::string shown = "templates/" + f.filename().string();
    auto j = ReadJson(f, shown, problems);
    // The template stays in the map, empty, so other files can still look it up by name.
    if (!j) continue;
    FieldParser fields(assets, findTemplate);
    Reader reader(shown, registry, fields, problems);
    if (!j->is_object() || !j->contains("object")) {
      problems.push_back(shown + ": needs one \"object\"");
      continue;
    }
    // Filled in place, never replaced, because templates read earlier may already hold its
    // address.
    Prototype& p = *templates_[f.stem().string()];
    reader.ReadObject((*j)["object"], p, "");
    // Waits until the whole object is read, so references are checked against a complete tree.
    fields.CheckReferences({&p}, false, problems);
  }
  std::map<const Prototype*, std::string> fileOfTemplate;
  for (const auto& [name, p] : templates_) fileOfTemplate[p.get()] = "templates/" + name + ".json";
  // at() throws for an unknown pointer, so this relies on every template pointer coming from
  // templates_.
  const auto templateFile = [&fileOfTemplate](const Prototype* p) { return fileOfTemplate.at(p); };
  // Scenes come after all templates, because CheckSceneManagers walks from a scene into the
  // components of the templates it can create. The listing does not descend into subfolders, so
  // files in scenes/parts are read only through includes.
  for (const fs::path& f : ListContentFiles(root_, "scenes", {".json"}, problems)) {
    const std::string shown = "scenes/" + f.filename().string();
    auto j = ReadJson(f, shown, problems);
    if (!j) continue;
    if (!j->is_object() || !j->contains("objects") || !(*j)["objects"].is_array()) {
      problems.push_back(shown + ": needs an \"objects\" array");
      continue;
    }
    FieldParser fields(assets, findTemplate);
    Reader reader(shown, registry, fields, problems, root_ / "scenes" / "parts");
    std::vector<Prototype>& roots = scenes_[f.stem().string()];
    // Sized once before reading, so the root addresses taken below stay valid.
    roots.resize((*j)["objects"].size());
    for (size_t i = 0; i < roots.size(); ++i) reader.ReadObject((*j)["objects"][i], roots[i], "");
    std::vector<const Prototype*> rootPtrs;
    for (const Prototype& r : roots) rootPtrs.push_back(&r);
    fields.CheckReferences(rootPtrs, true, problems);
    CheckSceneManagers(roots, shown, templateFile, registry, problems);
  }
  // Runs before the throw, so asset problems appear in the same report as those of templates and
  // scenes.
  assets.LoadAll(problems);
  if (!problems.empty()) throw ContentError(std::move(problems));
}

// Returns null for an unknown name. The library owns the prototype, so the pointer is good only
// while the library lives.
const Prototype* ContentLibrary::Template(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

// Null means no such scene; a scene whose "objects" array is empty gives a pointer to an empty
// vector.
const std::vector<Prototype>* ContentLibrary::Scene(std::string_view name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : &it->second;
}

// Names come out sorted, in the order of the map.
std::vector<std::string> ContentLibrary::TemplateNames() const {
  std::vector<std::string> out;
  for (auto& [n, p] : templates_) out.push_back(n);
  return out;
}

std::vector<std::string> ContentLibrary::SceneNames() const {
  std::vector<std::string> out;
  for (auto& [n, p] : scenes_) out.push_back(n);
  return out;
}

}  // namespace wopple
