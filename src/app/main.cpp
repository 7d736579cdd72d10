// wopple: the game's entry point. Parses the command line, boots the session and runs frames.
#include <atomic>
#include <csignal>
#include <iostream>
#include <spdlog/spdlog.h>

#include "app/GameSession.h"
#include "app/Options.h"
#include "platform/engine/Application.h"
#include "platform/content/ContentError.h"
#include "platform/prefs/PrefStore.h"

namespace {

std::atomic<bool> interrupted{false};

std::string StartScene(const wopple::AppOptions& o, const wopple::ContentLibrary& content) {
  if (!o.scene.empty()) return o.scene;
  return content.Scene("Game") ? "Game" : "Demo";
}

// Headless: fixed 1/60 s frames of unscaled time as fast as the machine goes, so a seed gives
// the same run every time.
int RunHeadless(wopple::GameSession& session, const wopple::AppOptions& o) {
  std::signal(SIGINT, [](int) { interrupted = true; });
  std::signal(SIGTERM, [](int) { interrupted = true; });
  wopple::World& world = session.world();
  const auto* app = world.GetService<wopple::Application>();
  while (!interrupted && !app->quitRequested() && (o.seconds < 0 || world.time().time < o.seconds))
    world.Frame(1.0 / 60.0);
  spdlog::info("headless run ended after {} frames, {:.2f} s of game time", world.time().frameCount,
               world.time().time);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  const auto options = wopple::ParseOptions(argc, argv, exitCode);
  if (!options) return exitCode;
  try {
    wopple::SessionOptions so;
    so.contentDir = options->contentDir;
    so.dataDir = options->dataDir;
    so.seed = options->seedGiven ? options->seed : std::random_device{}();
    so.withStore = !options->checkContent;
    wopple::GameSession session(so);
    if (options->checkContent) {
      std::cout << "content is good: " << session.content().TemplateNames().size() << " templates, "
                << session.content().SceneNames().size() << " scenes in " << session.content().root().string()
                << "\n";
      return 0;
    }
    const std::string scene = StartScene(*options, session.content());
    if (session.content().Scene(scene) && !session.LoadScene(scene)) return 1;
    return RunHeadless(session, *options);
  } catch (const wopple::ContentError& e) {
    std::cerr << "wopple: " << e.what() << "\n";
    return 1;
  } catch (const wopple::PrefStoreError& e) {
    std::cerr << "wopple: the progress store cannot be opened: " << e.what() << "\n";
    return 1;
  }
}
