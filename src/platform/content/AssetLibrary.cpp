#include "platform/content/AssetLibrary.h"

#include <algorithm>

namespace wopple {

void AssetLibrary::RegisterKind(std::string kind, std::string folder, std::vector<std::string> extensions,
                                Loader loader) {
  kinds_[std::move(kind)] = Kind{std::move(folder), std::move(extensions), std::move(loader)};
}

std::shared_ptr<void> AssetLibrary::Get(const std::string& kind, const std::string& name, std::string& error) {
  auto cached = loaded_.find({kind, name});
  if (cached != loaded_.end()) return cached->second;
  auto k = kinds_.find(kind);
  if (k == kinds_.end()) {
    error = "unknown asset kind '" + kind + "'";
    return nullptr;
  }
  // Names are plain file names: no folders, no way out of the content folder.
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.front() == '.') {
    error = "bad " + kind + " name '" + name + "'";
    return nullptr;
  }
  for (const std::string& ext : k->second.extensions) {
    const std::filesystem::path file = root_ / k->second.folder / (name + ext);
    if (!std::filesystem::exists(file)) continue;
    std::string why;
    std::shared_ptr<void> asset = k->second.loader(file, why);
    if (!asset) {
      error = "cannot load " + (k->second.folder + "/" + name + ext) + ": " + why;
      return nullptr;
    }
    loaded_[{kind, name}] = asset;
    return asset;
  }
  std::string tried;
  for (const std::string& ext : k->second.extensions) tried += (tried.empty() ? "" : " or ") + name + ext;
  error = "missing file " + k->second.folder + "/" + tried;
  return nullptr;
}

void AssetLibrary::LoadAll(std::vector<std::string>& problems) {
  for (const auto& [kind, k] : kinds_) {
    const std::filesystem::path folder = root_ / k.folder;
    if (!std::filesystem::is_directory(folder)) continue;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
      if (e.is_regular_file() && std::find(k.extensions.begin(), k.extensions.end(), e.path().extension()) != k.extensions.end())
        files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& f : files) {
      std::string error;
      if (!Get(kind, f.stem().string(), error)) problems.push_back(error);
    }
  }
}

}  // namespace wopple
