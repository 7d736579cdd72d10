// The URL opener and share sheet as the game boots them, and the texts handed to the desktop.
#include <gtest/gtest.h>

#include "platform/games/DesktopGamesService.h"
#include "platform/games/HeadlessGamesService.h"
#include "platform/os/DesktopShareSheet.h"
#include "platform/os/DesktopUrlOpener.h"
#include "platform/os/HeadlessShareSheet.h"
#include "platform/os/HeadlessUrlOpener.h"
#include "platform/os/UrlText.h"
#include "services/GameLinks.h"
#include "services/ServicesTesting.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// A headless game boots twins of the share sheet and the URL opener. Links go through the general
// UrlOpener service, as in the game, and are then read back from the twin in the order they were
// opened.
TEST(OsServicesTest, AHeadlessGameOpensNothingAndKeepsWhatWasAsked) {
  TempDir content;
  auto game = ConfigOnlyGame(content);
  Harness& harness = *game;
  World& world = harness.world();
  ASSERT_NE(HeadlessShareSheet::Of(world), nullptr);
  ASSERT_NE(HeadlessUrlOpener::Of(world), nullptr);
  // A button opens its link directly.
  world.GetService<UrlOpener>()->OpenURL(GameLinks::Current().storeRating);
  world.GetService<UrlOpener>()->OpenURL(GameLinks::Current().facebook);
  EXPECT_EQ(HeadlessUrlOpener::Of(world)->opened(),
            (std::vector<std::string>{"market://details?id=com.skimtrek.woppleball", GameLinks::Current().facebook}));
}

// With a player at a window the desktop's own services are booted, the games service on its file
// in the data folder; nothing is opened or shared by booting.
TEST(OsServicesTest, AGameAtAWindowGetsTheDesktopServices) {
  // Content and data get separate folders, so the path checked below can only come from dataDir.
  // The config has to be copied before the runtime is built, because booting reads it.
  TempDir content, data;
  CopyGameConfig(content.path());
  RuntimeOptions ro;
  ro.contentDir = content.path();
  ro.dataDir = data.path();
  // This option chooses the desktop services. The casts below give null if a headless twin was
  // booted in their place.
  ro.desktopServices = true;
  GameRuntime game(ro);
  EXPECT_NE(dynamic_cast<DesktopUrlOpener*>(game.world().GetService<UrlOpener>()), nullptr);
  EXPECT_NE(dynamic_cast<DesktopShareSheet*>(game.world().GetService<ShareSheet>()), nullptr);
  auto* games = dynamic_cast<DesktopGamesService*>(GamesService::Instance(game.world()));
  ASSERT_NE(games, nullptr);
  ASSERT_NE(games->leaderboard(), nullptr);
  EXPECT_EQ(games->leaderboard()->file(), data.path() / "games.sqlite3");
  EXPECT_FALSE(games->player().empty());
  // The desktop service replaces the headless twin; the two are not registered side by side.
  EXPECT_EQ(HeadlessGamesService::Of(game.world()), nullptr);
}

TEST(UrlTextTest, OnlyTextsOfTheUrlFormReachTheDesktop) {
  struct Case {
    const char* text;
    bool url;
  };
  for (const Case& c : std::initializer_list<Case>{{"https://www.youtube.com/@maker", true},
                                                   {"market://details?id=com.maker.game", true},
                                                   {"file:///tmp/shared%20img.png", true},
                                                   {"", false},
                                                   {"--help", false},
                                                   {"-x:y", false},
                                                   {"www.example.com", false},
                                                   {"https://a b", false},
                                                   {"https://a\nb", false},
                                                   {"1http://x", false},
                                                   {"https:", false}})
    EXPECT_EQ(IsUrl(c.text), c.url) << c.text;
}

TEST(UrlTextTest, AFileUrlEscapesEverythingButUnreservedCharactersAndSlashes) {
  EXPECT_EQ(FileUrl("/tmp/cache/shared img.png"), "file:///tmp/cache/shared%20img.png");
  // Left as they are, "#" would start a fragment and "?" a query, cutting the path short. The
  // percent sign is escaped too, so "%e" becomes "%25e" and decodes back to the same name.
  EXPECT_EQ(FileUrl("/a/b#c?d%e&f;'\"$(g)"), "file:///a/b%23c%3Fd%25e%26f%3B%27%22%24%28g%29");
  // Escaping works on bytes, not characters: this one letter is two bytes in UTF-8 and gives two
  // escapes.
  EXPECT_EQ(FileUrl("/x/\xC3\xA9.png"), "file:///x/%C3%A9.png");
  // The path is normalized first: "." is dropped and "y/.." cancels out, leaving /x/z.png.
  EXPECT_EQ(FileUrl("/x/./y/../z.png"), "file:///x/z.png");
  // Ties the two functions together: the raw path has a blank, which IsUrl refuses, but the
  // escaped form passes.
  EXPECT_TRUE(IsUrl(FileUrl("/tmp/shared img.png")));
}

}  // namespace
