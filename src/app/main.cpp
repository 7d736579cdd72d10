// wopple: the game's entry point. Parses the command line, boots the runtime and runs frames
// in a window, offscreen, or headless.
#include <atomic>
#include <csignal>
#include <iostream>
#include <spdlog/spdlog.h>

#include "app/GameRuntime.h"
#include "app/Options.h"
#include "platform/content/ContentError.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PrefStore.h"
#include "platform/window/Presentation.h"

namespace {

std::atomic<bool> interrupted{false};

std::string StartScene(const wopple::AppOptions& o, const wopple::ContentLibrary& content) {
  if (!o.scene.empty()) return o.scene;
  if (content.Scene("Loading")) return "Loading";
  return content.Scene("Game") ? "Game" : "Demo";
}

bool TimeLeft(const wopple::World& world, const wopple::AppOptions& o) {
  return !interrupted && !world.GetService<wopple::Application>()->quitRequested() &&
         (o.seconds < 0 || world.time().time < o.seconds);
}

// Headless: fixed 1/60 s frames of unscaled time as fast as the machine goes, so a seed gives
// the same run every time.
int RunHeadless(wopple::GameRuntime& game, const wopple::AppOptions& o) {
  wopple::World& world = game.world();
  while (TimeLeft(world, o)) world.Frame(1.0 / 60.0);
  spdlog::info("headless run ended after {} frames, {:.2f} s of game time", world.time().frameCount,
               world.time().time);
  return 0;
}

int RunPresented(wopple::GameRuntime& game, const wopple::AppOptions& o, const std::string& scene) {
  wopple::PresentationOptions po;
  po.offscreen = o.offscreen;
  po.width = o.width;
  po.height = o.height;
  po.screenshotFile = o.screenshotFile;
  po.screenshotAt = o.screenshotAt;
  auto presentation = wopple::Presentation::Open(game.world(), po);
  if (!game.LoadScene(scene)) return 1;
  while (TimeLeft(game.world(), o) && presentation->RunFrame()) {
  }
  if (!presentation->screenshotError().empty()) {
    std::cerr << "wopple: the screenshot was not written: " << presentation->screenshotError() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  const auto options = wopple::ParseOptions(argc, argv, exitCode);
  if (!options) return exitCode;
  std::signal(SIGINT, [](int) { interrupted = true; });
  std::signal(SIGTERM, [](int) { interrupted = true; });
  try {
    wopple::RuntimeOptions ro;
    ro.contentDir = options->contentDir;
    ro.dataDir = options->dataDir;
    ro.seed = options->seedGiven ? options->seed : std::random_device{}();
    ro.withStore = !options->checkContent;
    ro.desktopServices = !options->headless && !options->offscreen && !options->checkContent;
    wopple::GameRuntime game(ro);
    if (options->checkContent) {
      std::cout << "content is good: " << game.content().TemplateNames().size() << " templates, "
                << game.content().SceneNames().size() << " scenes in " << game.content().root().string()
                << "\n";
      return 0;
    }
    const std::string scene = StartScene(*options, game.content());
    if (options->headless) {
      if (game.content().Scene(scene) && !game.LoadScene(scene)) return 1;
      return RunHeadless(game, *options);
    }
    return RunPresented(game, *options, scene);
  } catch (const wopple::ContentError& e) {
    std::cerr << "wopple: " << e.what() << "\n";
    return 1;
  } catch (const wopple::PrefStoreError& e) {
    std::cerr << "wopple: the progress store cannot be opened: " << e.what() << "\n";
    return 1;
  } catch (const wopple::PresentationError& e) {
    std::cerr << "wopple: " << e.what() << "\n";
    return 1;
  }
}
