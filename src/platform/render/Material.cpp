#include "platform/render/Material.h"

#include <nlohmann/json.hpp>

#include "platform/content/ContentJson.h"
#include "platform/render/ColorText.h"
#include "platform/render/TextureFiles.h"

namespace wopple {

namespace {

using json = nlohmann::json;

bool ReadVec2(const json& v, Vec2& out) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  out = {v[0].get<float>(), v[1].get<float>()};
  return true;
}

}  // namespace

std::shared_ptr<Material> LoadMaterial(const std::filesystem::path& file, std::string& error) {
  const std::string where = file.string() + ": ";
  const auto read = ReadContentJson(file, error);
  if (!read) {
    error = where + error;
    return nullptr;
  }
  const json& doc = *read;
  if (!doc.is_object()) {
    error = where + "not a JSON object";
    return nullptr;
  }
  auto m = std::make_shared<Material>();
  m->name = file.stem().string();
  for (const auto& [key, value] : doc.items()) {
    if (key == "color") {
      if (!ParseColor(value, m->color)) {
        error = where + "\"color\" must be \"#RRGGBB\", \"#RRGGBBAA\" or 3-4 numbers in 0..1";
        return nullptr;
      }
    } else if (key == "mainTexture") {
      if (!value.is_string()) {
        error = where + "\"mainTexture\" must be a texture name";
        return nullptr;
      }
      std::string why;
      m->mainTexture = FindTexture(file.parent_path().parent_path(), value.get<std::string>(), why);
      if (!m->mainTexture) {
        error = where + why;
        return nullptr;
      }
    } else if (key == "tiling" || key == "offset") {
      if (!ReadVec2(value, key == "tiling" ? m->tiling : m->offset)) {
        error = where + "\"" + key + "\" must be two numbers";
        return nullptr;
      }
    } else if (key == "unlit") {
      if (!value.is_boolean()) {
        error = where + "\"unlit\" must be true or false";
        return nullptr;
      }
      m->unlit = value.get<bool>();
    } else {
      error = where + "unknown material field \"" + key + "\" (known: color, mainTexture, tiling, offset, unlit)";
      return nullptr;
    }
  }
  return m;
}

}  // namespace wopple
