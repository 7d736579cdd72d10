#include "platform/render/Material.h"

#include <nlohmann/json.hpp>

#include "platform/content/DeclaredReader.h"
#include "platform/render/TextureFiles.h"

namespace wopple {

namespace {

// What a material file holds, declared like a component's fields.
struct MaterialFile {
  Color color;
  std::string mainTexture;
  Vec2 tiling{1, 1};
  Vec2 offset{0, 0};
  bool unlit = false;
  static void DeclareMembers(MemberList<MaterialFile>& m) {
    m.Add("color", &MaterialFile::color);
    m.Add("mainTexture", &MaterialFile::mainTexture);
    m.Add("tiling", &MaterialFile::tiling);
    m.Add("offset", &MaterialFile::offset);
    m.Add("unlit", &MaterialFile::unlit);
  }
};

}  // namespace

std::shared_ptr<Material> LoadMaterial(const std::filesystem::path& file, std::string& error) {
  const std::optional<MaterialFile> f = ReadDeclaredAsset<MaterialFile>(file, error);
  if (!f) return nullptr;
  auto m = std::make_shared<Material>();
  m->name = file.stem().string();
  m->color = f->color;
  m->tiling = f->tiling;
  m->offset = f->offset;
  m->unlit = f->unlit;
  if (!f->mainTexture.empty()) {
    std::string why;
    m->mainTexture = FindTexture(file.parent_path().parent_path(), f->mainTexture, why);
    if (!m->mainTexture) {
      error = FieldProblem(ContentName(file), "", "mainTexture", why);
      return nullptr;
    }
  }
  return m;
}

}  // namespace wopple
