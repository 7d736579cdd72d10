// wopple: the game's entry point. Parses the command line, boots the session and runs frames
// in a window, offscreen, or headless.
#include <atomic>
#include <csignal>
#include <iostream>
#include <spdlog/spdlog.h>

#include "app/GameSession.h"
#include "app/Options.h"
#include "platform/content/ContentError.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PrefStore.h"
#include "platform/window/Presentation.h"

namespace {

std::atomic<bool> interrupted{false};

std::string StartScene(const wopple::AppOptions& o, const wopple::ContentLibrary& content) {
  if (!o.scene.empty()) return o.scene;
  return content.Scene("Game") ? "Game" : "Demo";
}

bool TimeLeft(const wopple::World& world, const wopple::AppOptions& o) {
  return !interrupted && !world.GetService<wopple::Application>()->quitRequested() &&
         (o.seconds < 0 || world.time().time < o.seconds);
}

// Headless: fixed 1/60 s frames of unscaled time as fast as the machine goes, so a seed gives
// the same run every time.
int RunHeadless(wopple::GameSession& session, const wopple::AppOptions& o) {
  wopple::World& world = session.world();
  while (TimeLeft(world, o)) world.Frame(1.0 / 60.0);
  spdlog::info("headless run ended after {} frames, {:.2f} s of game time", world.time().frameCount,
               world.time().time);
  return 0;
}

int RunPresented(wopple::GameSession& session, const wopple::AppOptions& o, const std::string& scene) {
  wopple::PresentationOptions po;
  po.offscreen = o.offscreen;
  po.width = o.width;
  po.height = o.height;
  po.screenshotFile = o.screenshotFile;
  po.screenshotAt = o.screenshotAt;
  auto presentation = wopple::Presentation::Open(session.world(), po);
  if (!session.LoadScene(scene)) return 1;
  while (TimeLeft(session.world(), o) && presentation->RunFrame()) {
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
    if (options->headless) {
      if (session.content().Scene(scene) && !session.LoadScene(scene)) return 1;
      return RunHeadless(session, *options);
    }
    return RunPresented(session, *options, scene);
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
