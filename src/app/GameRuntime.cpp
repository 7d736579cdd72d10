#include "app/GameRuntime.h"

#include <algorithm>
#include <cstdlib>
#include <spdlog/spdlog.h>

#include "app/ClassWideState.h"
#include "app/StoreService.h"
#include "stats/Stats.h"
#include "platform/engine/Application.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/render/RegisterRender.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/Texture.h"
#include "platform/ui/RegisterUi.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIFocus.h"
#include "platform/ui/UIInput.h"
#include "core/RegisterCore.h"
#include "balls/RegisterBalls.h"
#include "frontend/RegisterFrontend.h"
#include "panels/RegisterPanels.h"
#include "services/AdsSetup.h"
#include "services/PlatformSetup.h"
#include "track/RegisterTrack.h"
#include "services/RegisterServices.h"
#include "shared/RegisterShared.h"
#include "shared/SealedPrefs.h"
#include "shared/StoreSecrets.h"
#include "platform/content/ContentAssets.h"
#include "platform/engine/RegisterEngine.h"
#include "replay/ReplayRecorder.h"

namespace wopple {

std::filesystem::path FindContentDir(const std::filesystem::path& given) {
  if (!given.empty()) return given;
  if (const char* env = std::getenv("WOPPLE_CONTENT"); env && *env) return env;
  // An installed game keeps its content beside its binary (games/../share/wopple), wherever the
  // prefix is; a binary in the build tree has none there and reads the source tree's content/.
  std::error_code error;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed = (binary.parent_path() / WOPPLE_CONTENT_FROM_BINARY).lexically_normal();
    if (std::filesystem::is_directory(installed / "scenes", error)) return installed;
  }
  return WOPPLE_BUILT_CONTENT_DIR;
}

std::filesystem::path DefaultCacheDir() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "wopple";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "wopple";
  return std::filesystem::temp_directory_path() / "wopple-cache";
}

void RegisterEverything(ComponentRegistry& registry, AssetLibrary& assets) {
  RegisterEngineComponents(registry);
  RegisterContentAssetKinds(assets);
  RegisterPhysicsComponents(registry);
  RegisterRenderComponents(registry);
  RegisterUiComponents(registry);
  RegisterAudioComponents(registry);
  const auto kind = [&assets](std::string name, std::string folder, std::vector<std::string> extensions,
                              AssetLibrary::Loader loader) {
    assets.RegisterKind(std::move(name), std::move(folder), std::move(extensions), std::move(loader));
  };
  RegisterRenderAssets(kind);
  RegisterUiAssets(kind);
  RegisterAudioAssets(kind);
  RegisterSharedComponents(registry);
  RegisterCoreComponents(registry);
  RegisterTrackComponents(registry);
  RegisterBallsComponents(registry);
  RegisterPanelsComponents(registry);
  RegisterFrontendComponents(registry);
  RegisterServicesComponents(registry);
}

GameRuntime::GameRuntime(const RuntimeOptions& options) {
  const std::filesystem::path root = FindContentDir(options.contentDir);
  assets_ = std::make_unique<AssetLibrary>(root);
  RegisterEverything(ComponentRegistry::Instance(), *assets_);
  content_ = std::make_unique<ContentLibrary>(root, ComponentRegistry::Instance(), *assets_);
  SealedPrefs::Secrets secrets = LoadStoreSecrets(root);
  world_ = std::make_unique<World>(options.seed);
  // Input comes first: every later service and behaviour reads this frame's state.
  world_->AddService(std::make_unique<Input>());
  world_->AddService(std::make_unique<UIInput>());  // taps are tested against the interface, window or not
  world_->AddService(std::make_unique<UIFocus>());  // the arrows and a pad's d-pad move between buttons
  world_->AddService(std::make_unique<Application>(
      options.dataDir.empty() ? DefaultCacheDir() : options.dataDir / "cache",
      [this](const std::string& name) { return LoadScene(name); }));
  world_->AddService(std::make_unique<PhysicsWorld>());
  // Rewarded videos: on a desktop, a full-screen video of our own with a real-time countdown.
  AddRewardedVideoAds(*world_, root);
  // The folder given, else the per-user one, looked up only by what keeps files there.
  const auto dataDir = [&options] { return options.dataDir.empty() ? DefaultDataDir() : options.dataDir; };
  // Leaderboard, share sheet and links: the desktop's own with a player at a window, else the twins.
  AddPlatformServices(*world_, root,
                      {options.desktopServices, options.desktopServices ? dataDir() : std::filesystem::path()});
  if (options.withStore) {
    auto& service =
        world_->AddService(std::make_unique<StoreService>(PrefStore::Open(dataDir() / "prefs.sqlite3")));
    SealedPrefs::Install(service.store(), world_->random(), std::move(secrets));
    Stats::Install(StatsBook::Open(service.store(), options.wallClock ? options.wallClock : SystemWallClock()));
    if (options.recordRuns) world_->AddService(std::make_unique<ReplayRecorder>(*world_, dataDir()));
  }
}

GameRuntime::~GameRuntime() {
  Stats::Uninstall();  // before the store it writes to
  world_.reset();
  SealedPrefs::Uninstall();
}

std::vector<std::string> GameRuntime::CheckDrawings() const {
  std::vector<const Sprite*> drawings;
  for (const auto& asset : assets_->LoadedOf(Sprite::kAssetKind)) drawings.push_back(static_cast<const Sprite*>(asset.get()));
  for (const auto& asset : assets_->LoadedOf(Texture::kAssetKind))
    if (const auto& drawing = static_cast<const Texture*>(asset.get())->drawing) drawings.push_back(drawing.get());
  std::vector<std::string> problems;
  for (const Sprite* d : drawings) {
    std::string error;
    if (!CheckSprite(*d, error))
      problems.push_back("cannot load " + d->path.parent_path().filename().string() + "/" + d->path.filename().string() +
                         ": " + error);
  }
  std::sort(problems.begin(), problems.end());
  return problems;
}

bool GameRuntime::LoadScene(const std::string& name) {
  const std::vector<Prototype>* scene = content_->Scene(name);
  if (!scene) {
    spdlog::error("no scene \"{}\" in {}", name, content_->root().string());
    return false;
  }
  // Before anything of the new scene exists: its managers claim their slots in their own Awake.
  ResetClassWideState();
  world_->LoadScene(*scene);
  if (auto* app = world_->GetService<Application>()) app->SetActiveScene(name);
  return true;
}

}  // namespace wopple
