/*
 * Finds content files by kind and name and keeps what their loaders return. A kind must be
 * registered before Get can load from it. LoadAll runs Get over the files listed for each kind, so
 * later requests for them are met from the cache. Failures are not kept, so asking again tries the
 * file again.
 */
#include "platform/content/AssetLibrary.h"

#include "platform/content/ContentFiles.h"

namespace wopple {

// Registering a kind again replaces its entry, but assets already loaded under it stay cached.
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
  // Checked before the name is used to look for a file.
  if (const std::string why = ContentNameProblem(name); !why.empty()) {
    error = "bad " + kind + " name '" + ShownName(name) + "': " + why;
    return nullptr;
  }
  const std::filesystem::path file = FindContentFile(root_, k->second.folder, name, k->second.extensions, error);
  if (file.empty()) return nullptr;
  std::string why;
  std::shared_ptr<void> asset = k->second.loader(file, why);
  if (!asset) {
    // The declared-field reader already names the file ("materials/Track.json: field ...").
    const std::string shown = k->second.folder + "/" + file.filename().string();
    // Avoids naming the file twice; the 2 covers the colon and the space after it.
    if (why.rfind(shown + ": ", 0) == 0) why.erase(0, shown.size() + 2);
    error = "cannot load " + shown + ": " + why;
    return nullptr;
  }
  loaded_[{kind, name}] = asset;
  return asset;
}

std::vector<std::shared_ptr<void>> AssetLibrary::LoadedOf(const std::string& kind) const {
  std::vector<std::shared_ptr<void>> out;
  for (const auto& [key, asset] : loaded_)
    if (key.first == kind) out.push_back(asset);
  return out;
}

void AssetLibrary::LoadAll(std::vector<std::string>& problems) {
  for (const auto& [kind, k] : kinds_) {
    for (const std::filesystem::path& f : ListContentFiles(root_, k.folder, k.extensions, problems)) {
      std::string error;
      // Asked for by stem, "heart" for "heart.svg", so the asset is cached under the name that
      // game code uses.
      if (!Get(kind, f.stem().string(), error)) problems.push_back(error);
    }
  }
}

}  // namespace wopple
