#include "platform/render/Material.h"

#include <nlohmann/json.hpp>

#include "platform/content/AssetLibrary.h"
#include "platform/content/ContentJson.h"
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

std::string Joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const std::string& p : problems) all += (all.empty() ? "" : "; ") + p;
  return all;
}

}  // namespace

std::shared_ptr<Material> LoadMaterial(const std::filesystem::path& file, std::string& error) {
  const auto read = ReadContentJson(file, error);
  if (!read) {
    error = file.string() + ": " + error;
    return nullptr;
  }
  const std::filesystem::path contentRoot = file.parent_path().parent_path();
  const std::string name = (file.parent_path().filename() / file.filename()).generic_string();
  std::vector<std::string> problems;
  // A material names its texture by a plain name, looked up below; it names no assets or templates.
  AssetLibrary assets(contentRoot);
  FieldParser parser(assets, [](const std::string&) -> const Prototype* { return nullptr; });
  const std::optional<MaterialFile> f = ReadDeclared<MaterialFile>(parser, *read, name, "", problems);
  if (!f) {
    error = Joined(problems);
    return nullptr;
  }
  auto m = std::make_shared<Material>();
  m->name = file.stem().string();
  m->color = f->color;
  m->tiling = f->tiling;
  m->offset = f->offset;
  m->unlit = f->unlit;
  if (read->contains("mainTexture")) {
    std::string why;
    m->mainTexture = FindTexture(contentRoot, f->mainTexture, why);
    if (!m->mainTexture) {
      error = FieldProblem(name, "", "mainTexture", why);
      return nullptr;
    }
  }
  return m;
}

}  // namespace wopple
