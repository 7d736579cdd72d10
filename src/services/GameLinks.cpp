/*
 * Loads the game's outgoing links from config/links.json and keeps the table that the buttons
 * read. LoadGameLinks only returns a checked table; GameLinks::Configure has to store it before
 * Current gives anything but empty strings. OpenStorePage then passes the stored rating link to
 * the world's URL opener.
 */
#include "services/GameLinks.h"

#include <regex>
#include <vector>

#include "platform/content/ConfigFile.h"
#include "platform/content/ContentError.h"
#include "services/ConfigText.h"
#include "platform/engine/World.h"
#include "platform/os/UrlOpener.h"
#include "platform/ui/Notices.h"

namespace wopple {

namespace {

const char* const kFile = "config/links.json";
const char* const kStoreRatingPrefix = "market://details?id=";

bool IsPackageIdentifier(const std::string& text) {
  // Needs at least two dotted parts, each starting with a letter: "com.maker.game" passes, "game"
  // and "com.2maker" do not.
  static const std::regex form("[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+");
  return std::regex_match(text, form);
}

// A web page: http or https, a host, no blanks.
bool IsPageUrl(const std::string& text) {
  // Anything after the host and optional port must begin with a slash, so a query placed directly
  // after the host is refused.
  static const std::regex form("https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[^\\s]*)?");
  return std::regex_match(text, form);
}

GameLinks current;

// What config/links.json holds.
struct LinksFile {
  std::string packageIdentifier;
  std::string facebook;
  std::string twitter;
  std::string youtube;
  static void DeclareMembers(MemberList<LinksFile>& m) {
    m.Add("packageIdentifier", &LinksFile::packageIdentifier).Required();
    m.Add("facebook", &LinksFile::facebook).Required();
    m.Add("twitter", &LinksFile::twitter).Required();
    m.Add("youtube", &LinksFile::youtube).Required();
  }
};

}  // namespace

const GameLinks& GameLinks::Current() { return current; }

// Overwrites the one shared table in place, so a reference obtained earlier from Current sees the
// new links.
void GameLinks::Configure(GameLinks links) { current = std::move(links); }

GameLinks LoadGameLinks(const std::filesystem::path& contentRoot) {
  const std::string file = kFile;
  const LinksFile f = ReadConfigFile<LinksFile>(contentRoot, file);
  std::vector<std::string> problems;
  const std::string page = "a web page URL (\"https://...\")";
  CheckConfigText(file, "packageIdentifier", f.packageIdentifier, IsPackageIdentifier,
                  "a package identifier such as \"com.maker.game\"", problems);
  CheckConfigText(file, "facebook", f.facebook, IsPageUrl, page, problems);
  CheckConfigText(file, "twitter", f.twitter, IsPageUrl, page, problems);
  CheckConfigText(file, "youtube", f.youtube, IsPageUrl, page, problems);
  GameLinks links;
  links.storeRating = kStoreRatingPrefix + f.packageIdentifier;
  links.facebook = f.facebook;
  links.twitter = f.twitter;
  links.youtube = f.youtube;
  // The table may have been filled from faulty fields, but it never leaves this function unless
  // the problem list is empty.
  if (!problems.empty()) throw ContentError(std::move(problems));
  return links;
}

void OpenStorePage(World& world) {
  if (UrlOpener* opener = world.GetService<UrlOpener>()) opener->OpenURL(GameLinks::Current().storeRating);
  if (Notices* notices = Notices::Of(world)) notices->Show(RATE_NOTICE_TITLE, RATE_NOTICE_TEXT);
}

}  // namespace wopple
