/*
 * Turns a material file into a shared Material. The file is read into a plain struct first, then
 * its numbers are checked, and only then is the Material filled and its texture found by name. A
 * failure at any of these steps leaves the reason in the caller's error string and returns null,
 * so a half-filled material never gets out.
 */
#include "platform/render/Material.h"

#include <nlohmann/json.hpp>
#include <spdlog/fmt/fmt.h>

#include "platform/content/DeclaredReader.h"
#include "platform/render/TextureFiles.h"

namespace wopple {

namespace {

// What a material file holds, declared like a component's fields.
struct MaterialFile {
  Color color;
  std::string mainTexture;
  // The loader copies these over Material's own defaults without condition, so a default changed
  // in Material alone has no effect on loaded ones.
  Vec2 tiling{1, 1};
  Vec2 offset{0, 0};
  bool unlit = false;
  float specular = 0;
  float shininess = 32;
  float shadow = 0;
  bool receivesShadows = false;
  static void DeclareMembers(MemberList<MaterialFile>& m) {
    m.Add("color", &MaterialFile::color);
    m.Add("mainTexture", &MaterialFile::mainTexture);
    m.Add("tiling", &MaterialFile::tiling);
    m.Add("offset", &MaterialFile::offset);
    m.Add("unlit", &MaterialFile::unlit);
    m.Add("specular", &MaterialFile::specular);
    m.Add("shininess", &MaterialFile::shininess);
    m.Add("shadow", &MaterialFile::shadow);
    m.Add("receivesShadows", &MaterialFile::receivesShadows);
  }
};

// A number that must lie in [low, high]: the problem line naming the file and the field, or empty.
std::string OutOfRange(const std::filesystem::path& file, const char* field, float value, float low, float high) {
  // Both ends are allowed. A NaN fails both comparisons and so is reported as well.
  if (value >= low && value <= high) return {};
  return FieldProblem(ContentName(file), "", field,
                      fmt::format("{} is outside {} to {}", value, low, high));
}

}  // namespace

std::shared_ptr<Material> LoadMaterial(const std::filesystem::path& file, std::string& error) {
  const std::optional<MaterialFile> f = ReadDeclaredAsset<MaterialFile>(file, error);
  if (!f) return nullptr;
  // The first problem wins: with specular 2 and shadow 3, only specular is reported.
  for (const std::string& problem : {OutOfRange(file, "specular", f->specular, 0, 1),
                                     OutOfRange(file, "shininess", f->shininess, 1, 512),
                                     OutOfRange(file, "shadow", f->shadow, 0, 1)})
    if (!problem.empty()) {
      error = problem;
      return nullptr;
    }
  auto m = std::make_shared<Material>();
  m->name = file.stem().string();
  m->color = f->color;
  m->tiling = f->tiling;
  m->offset = f->offset;
  m->unlit = f->unlit;
  m->specular = f->specular;
  m->shininess = f->shininess;
  m->shadow = f->shadow;
  m->receivesShadows = f->receivesShadows;
  if (!f->mainTexture.empty()) {
    std::string why;
    // Two parents up from materials/x.json is the folder that holds materials/.
    m->mainTexture = FindTexture(file.parent_path().parent_path(), f->mainTexture, why);
    if (!m->mainTexture) {
      error = FieldProblem(ContentName(file), "", "mainTexture", why);
      return nullptr;
    }
  }
  return m;
}

}  // namespace wopple
