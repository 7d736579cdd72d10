#pragma once
#include <filesystem>
#include <string>

namespace wopple {

class World;

// The links the game's buttons open with the system's URL opener, from config/links.json:
//   world.GetService<UrlOpener>()->OpenURL(GameLinks::Current().facebook);
struct GameLinks {
  std::string storeRating;  // "market://details?id=" and the package identifier
  std::string facebook;
  std::string twitter;
  std::string youtube;

  // The table read at boot; all empty before.
  static const GameLinks& Current();
  static void Configure(GameLinks links);
};

// Reads and checks config/links.json under the content root: "packageIdentifier" (dotted, like
// "com.maker.game"), and the "facebook", "twitter" and "youtube" page URLs (http or https).
// Throws ContentError naming the file and each faulty field.
GameLinks LoadGameLinks(const std::filesystem::path& contentRoot);

inline constexpr const char* RATE_NOTICE_TITLE = "Rate Wopple";
inline constexpr const char* RATE_NOTICE_TEXT = "Opening the store page";
// The rate buttons' action: opens the store rating link and says so in a notice.
void OpenStorePage(World& world);

}  // namespace wopple
