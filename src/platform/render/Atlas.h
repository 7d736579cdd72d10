#pragma once
#include <cstdint>
#include <epoxy/gl.h>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/TextPixels.h"

namespace wopple {

// Where an atlas entry's pixels lie: the page's texture and the entry's rectangle on it in
// texture coordinates (`uvMin` at the top-left pixel, rows from the top as they were given).
struct AtlasRegion {
  GLuint texture = 0;
  Vec2 uvMin{0};
  Vec2 uvMax{0};
  int width = 0;
  int height = 0;
};

// Pixels that are costly to make (rasterised sprites, glyphs) packed into a few large textures,
// keyed by what made them, so the interface draws from few textures and an unchanged sprite or
// glyph is never made or uploaded again. Entries go onto shared pages,
// (a skyline packer written here: some forty lines, and Debian has no small packing library to
// link), each with a one-pixel border copied from its edge so filtering
// never reads a neighbour; an entry too big for a page (or asked to stand alone) gets a page of
// its own, made with its pixels and clamped at its edge instead of a border, its sides kept off
// powers of two (Mesa's software rasteriser compiles a shader variant for each way they are or
// are not, and compiles one met for the first time in the frame). While the pages
// stay within `maxBytes` they keep everything; once a new page would pass it, the page drawn
// from least recently (never one drawn from in this frame) is emptied and reused. A page not
// drawn from for a while is freed (one shared page always stays), and so is one out
// of view while the pages are over the budget. When every page is in view and they are over
// the budget (stale sizes fill them), the one with least in view is emptied at the end of the
// frame and what it showed is made again where there is room.
// A picture that holds still for a while (a run's interface, a panel at rest) but draws from
// several shared pages is gathered onto one of them, where all it shows fits: the entries on
// the others are made again there, so what was packed ahead of time (or the order things were
// first made in) never costs such a picture a draw call a page.
class Atlas {
 public:
  static constexpr size_t kDefaultMaxBytes = size_t{16} << 20;
  explicit Atlas(int pageWidth = 2048, int pageHeight = 1024, size_t maxBytes = kDefaultMaxBytes);
  // The size of pages made from now on (a bigger screen wants bigger pages); the budget grows
  // to four such pages when it is less (a panel of big pictures at 1080x1920, the ball panel,
  // needs more than two: with two it made some of them again every frame; with three, the
  // continue dialog's motion made its sizes again at every opening, the menu and the run
  // keeping the other pages). A run draws from three at most, so it costs a run nothing.
  void SetPageSize(int width, int height);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  // `owner` (may be empty) ties the entry to an asset: once it is gone the entry is remade.
  // An entry whose `make` gave no pixels gives a region with no texture (and is not retried).
  // `ownPage` puts it on a page of its own, freed once it is out of view for a while.
  template <class Make>
  AtlasRegion Get(const std::string& key, const std::shared_ptr<const void>& owner, Make&& make,
                  bool ownPage = false) {
    auto [it, added] = entries_.try_emplace(key);
    Entry& e = it->second;
    if (!added && owner && e.owner.lock() != owner) Forget(e);
    if (e.gatherOnto && !ahead_ && !motion_) Forget(e);  // made again where its picture is gathered
    if (!e.page && !e.failed) Fill(e, make(), owner, ownPage);
    e.lastUsed = frame_;
    if (!ahead_) {
      e.lastDrawn = frame_;
      e.drawOrder = draws_++;
      drewMotion_ |= motion_;
    }
    if (e.page) e.page->lastUsed = frame_;
    return RegionOf(e);
  }
  // Makes `key` ahead of time on the page `beside` lies on (where there is room): made when it
  // is missing, made again there when it lies on another page. A number's other digits follow
  // the digit it shows wherever gathering takes that: left on a page nothing drew from any more,
  // they went when it did, and the next number made them in the middle of a panel's entry.
  template <class Make>
  void MakeBeside(const std::string& beside, const std::string& key, Make&& make) {
    const auto leader = entries_.find(beside);
    if (leader == entries_.end() || !leader->second.page) return;
    Page* page = leader->second.page;
    Entry& e = entries_[key];  // may rehash: `leader` is not used past here
    if (e.page == page || e.failed) return;
    if (e.page) Forget(e);
    e.gatherOnto = page;
    Fill(e, make(), nullptr, false);
    e.lastUsed = frame_;
    if (e.page) e.page->lastUsed = frame_;
  }
  // Whether `key` has pixels on a page now (nothing is made).
  bool Has(const std::string& key) const {
    const auto it = entries_.find(key);
    return it != entries_.end() && it->second.page;
  }
  // While on, what `Get` makes or finds is made ahead of time, not drawn: it does not count as in
  // view when the end of the frame looks whether what is drawn is spread over pages.
  void MakingAhead(bool on) { ahead_ = on; }
  bool makingAhead() const { return ahead_; }
  // While on, what `Get` gives is drawn by an element in motion: one marked to be gathered is
  // given where it is, and made again once it is drawn standing still (mid-motion it would cost
  // the motion an upload).
  void DrawingMotion(bool on) { motion_ = on; }
  // A white area on `near`'s page (or on the first page) for quads with no picture, so they
  // draw in the same batch as their neighbours.
  AtlasRegion White(GLuint near);
  // Frees what the budget and the keep times ask: entries with no pixels unused for
  // `keepFrames`, pages not drawn from for `keepPageFrames`; call once a frame.
  void EndFrame(int keepFrames = 120, int keepPageFrames = 120);

  // How many entries were made (tests check that an unchanged sprite or glyph is not redone).
  uint64_t rasterisations() const { return rasterisations_; }
  size_t size() const { return entries_.size(); }
  size_t pages() const { return pages_.size(); }
  // Of those, the pages entries share (not the ones an entry has to itself).
  size_t sharedPages() const;
  // Bytes of the live page textures, and of all the pages freed so far.
  size_t bytes() const { return bytes_; }
  size_t maxBytes() const { return maxBytes_; }
  // Whether a w x h entry fits on a shared page there is now (no page is made or emptied).
  bool Fits(int w, int h) const;
  uint64_t bytesFreed() const { return bytesFreed_; }
  // How many entries were made again to gather a still picture onto one page.
  uint64_t gathered() const { return gathered_; }

 private:
  // The skyline: the lowest free row over each run of columns, left to right.
  struct Segment {
    int x = 0, y = 0, width = 0;
  };
  struct Page {
    GLuint texture = 0;
    int width = 0, height = 0;
    bool shared = true;
    std::vector<Segment> skyline;
    int64_t lastUsed = 0;
    int entries = 0;
  };
  struct Entry {
    Page* page = nullptr;
    int x = 0, y = 0, width = 0, height = 0;  // the pixels, inside their border
    std::weak_ptr<const void> owner;
    int64_t lastUsed = 0;
    int64_t lastDrawn = -1;
    uint64_t drawOrder = 0;  // where in the drawing order it was last drawn
    Page* gatherOnto = nullptr;  // where it is to be made again when next drawn
    bool moved = false;  // it was marked to be gathered once
    bool failed = false;
  };
  void Fill(Entry& e, const TextPixels& pixels, const std::shared_ptr<const void>& owner, bool ownPage);
  void Forget(Entry& e);
  AtlasRegion RegionOf(const Entry& e) const;
  // Room for a w x h box (border included) on a shared page, emptying one when the budget is
  // reached; nullptr when none can be had.
  Page* Place(int w, int h, int& x, int& y);
  // Whether this frame's drawn entries, spread over shared pages for a while, can be made again
  // on one of them; if so they are marked to be (a few a frame).
  void Gather();
  static bool PlaceOn(Page& page, int w, int h, int& x, int& y);
  // Made with `rgba` when given (a page of its own), else uninitialised.
  Page* NewPage(int width, int height, bool shared, const uint8_t* rgba = nullptr);
  void Empty(Page& page);
  void Free(Page* page);
  size_t PageBytes(const Page& p) const { return static_cast<size_t>(p.width) * p.height * 4; }

  std::unordered_map<std::string, Entry> entries_;
  std::vector<std::unique_ptr<Page>> pages_;
  int pageWidth_, pageHeight_;
  size_t maxBytes_;
  size_t leastBytes_;
  size_t bytes_ = 0;
  uint64_t bytesFreed_ = 0;
  int64_t frame_ = 0;
  uint64_t draws_ = 0;
  uint64_t rasterisations_ = 0;
  uint64_t gathered_ = 0;
  bool ahead_ = false;
  bool motion_ = false;
  bool drewMotion_ = false;  // something drawn this frame was in an entry's motion
  // How long what is drawn has been spread the same way over pages, and how.
  int spreadFrames_ = 0;
  std::pair<size_t, size_t> spread_{0, 0};
};

}  // namespace wopple
