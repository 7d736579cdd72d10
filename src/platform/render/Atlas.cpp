#include "platform/render/Atlas.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/render/GlObjects.h"

namespace wopple {

namespace {

constexpr int kBorder = 1;
constexpr int kWhiteSide = 4;  // the white block in each shared page's top-left corner

// The pixels on a `w` x `h` block at (`left`, `top`), the block's pixels around them copies of
// the nearest edge pixel: a sample at the rim then filters against the same colour, as a
// clamped texture of its own would. Row by row: a 650x768 sprite took 1.7 ms pixel by pixel.
std::vector<uint8_t> Padded(const TextPixels& p, int left, int top, int w, int h) {
  const size_t row = static_cast<size_t>(p.width) * 4, outRow = static_cast<size_t>(w) * 4;
  const int right = w - left - p.width;
  std::vector<uint8_t> out(outRow * h);
  for (int y = 0; y < h; ++y) {
    const uint8_t* from = &p.rgba[static_cast<size_t>(std::clamp(y - top, 0, p.height - 1)) * row];
    uint8_t* to = &out[static_cast<size_t>(y) * outRow];
    for (int b = 0; b < left; ++b) std::copy_n(from, 4, to + b * 4);
    std::copy_n(from, row, to + static_cast<size_t>(left) * 4);
    for (int b = 0; b < right; ++b) std::copy_n(from + row - 4, 4, to + outRow - (b + 1) * 4);
  }
  return out;
}

// Mesa's software rasteriser compiles a shader variant for each way a texture's sides are
// powers of two or not. A page of its own at a power-of-two side (a motion's size bucket often
// is one) needed, the first time that way ever met, a variant compiled in the frame: 30 to 40 ms
// in a first opening. Its sides are kept off powers of two, so every page of its own is drawn
// with the one variant (and the shared pages, 2048 wide, with the other).
int OffPowerOfTwo(int side) {
  while (std::has_single_bit(static_cast<unsigned>(side))) ++side;
  return side;
}

void UploadPart(GLuint texture, int x, int y, int w, int h, const uint8_t* rgba) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  gl::CountUpload();
}

}  // namespace

Atlas::Atlas(int pageWidth, int pageHeight, size_t maxBytes)
    : pageWidth_(pageWidth), pageHeight_(pageHeight), maxBytes_(maxBytes), leastBytes_(maxBytes) {}

void Atlas::SetPageSize(int width, int height) {
  pageWidth_ = width;
  pageHeight_ = height;
  maxBytes_ = std::max(leastBytes_, static_cast<size_t>(width) * height * 4 * 4);
}

Atlas::~Atlas() {
  while (!pages_.empty()) Free(pages_.back().get());
}

Atlas::Page* Atlas::NewPage(int width, int height, bool shared, const uint8_t* rgba) {
  auto page = std::make_unique<Page>();
  page->width = width;
  page->height = height;
  page->shared = shared;
  page->lastUsed = frame_;
  page->texture = gl::NewTexture();
  glBindTexture(GL_TEXTURE_2D, page->texture);
  // Not cleared: every entry carries its own border, so nothing between entries is ever read.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  if (rgba) gl::CountUpload();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  bytes_ += PageBytes(*page);
  pages_.push_back(std::move(page));
  Page* p = pages_.back().get();
  if (shared) Empty(*p);
  return p;
}

// Drops every entry on the page (they are made again when next drawn) and leaves it with
// only its white block.
void Atlas::Empty(Page& page) {
  for (auto& [key, e] : entries_)
    if (e.page == &page) Forget(e);
  page.skyline = {Segment{0, 0, page.width}};
  if (!page.shared) return;
  int x = 0, y = 0;
  PlaceOn(page, kWhiteSide, kWhiteSide, x, y);  // the top-left corner of an empty page
  const std::vector<uint8_t> white(kWhiteSide * kWhiteSide * 4, 255);
  UploadPart(page.texture, x, y, kWhiteSide, kWhiteSide, white.data());
}

void Atlas::Free(Page* page) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.gatherOnto == page) it->second.gatherOnto = nullptr;
    if (it->second.page == page) it = entries_.erase(it);
    else ++it;
  }
  bytes_ -= PageBytes(*page);
  bytesFreed_ += PageBytes(*page);
  gl::DeleteTexture(page->texture);
  std::erase_if(pages_, [page](const auto& p) { return p.get() == page; });
}

void Atlas::Forget(Entry& e) {
  if (e.page) --e.page->entries;
  e.page = nullptr;
  e.failed = false;
}

bool Atlas::PlaceOn(Page& page, int w, int h, int& outX, int& outY) {
  // Bottom-left: the lowest place along the skyline the box fits at, the leftmost of those.
  std::vector<Segment>& sky = page.skyline;
  int bestY = page.height;
  size_t best = sky.size();
  for (size_t i = 0; i < sky.size() && sky[i].x + w <= page.width; ++i) {
    int y = 0;
    for (size_t j = i; j < sky.size() && sky[j].x < sky[i].x + w; ++j) y = std::max(y, sky[j].y);
    if (y + h <= page.height && y < bestY) {
      bestY = y;
      best = i;
    }
  }
  if (best == sky.size()) return false;
  const int x = sky[best].x, end = x + w;
  size_t j = best;
  while (j < sky.size() && sky[j].x < end) {
    const int segmentEnd = sky[j].x + sky[j].width;
    if (segmentEnd <= end) {
      sky.erase(sky.begin() + static_cast<std::ptrdiff_t>(j));
    } else {
      sky[j].width = segmentEnd - end;
      sky[j].x = end;
      break;
    }
  }
  sky.insert(sky.begin() + static_cast<std::ptrdiff_t>(best), Segment{x, bestY + h, w});
  for (size_t k = 0; k + 1 < sky.size();) {
    if (sky[k].y == sky[k + 1].y) {
      sky[k].width += sky[k + 1].width;
      sky.erase(sky.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    } else {
      ++k;
    }
  }
  outX = x;
  outY = bestY;
  return true;
}

Atlas::Page* Atlas::Place(int w, int h, int& x, int& y) {
  // The newest page first: what is made together (a panel opening) lands together, where
  // filling the older pages' last gaps would split it over pages and a draw call each time.
  for (auto it = pages_.rbegin(); it != pages_.rend(); ++it)
    if ((*it)->shared && PlaceOn(**it, w, h, x, y)) return it->get();
  // Past the first, a page is half as tall when the entry fits on that: what overflows the
  // first is mostly a panel's few pictures, and the driver holds a page's every byte however
  // little is packed on it.
  const bool first = sharedPages() == 0;
  const int height = first || h > pageHeight_ / 2 ? pageHeight_ : pageHeight_ / 2;
  if (bytes_ + static_cast<size_t>(pageWidth_) * height * 4 > maxBytes_) {
    // At the budget: the shared page drawn from least recently, not in this frame, starts again.
    Page* oldest = nullptr;
    for (auto& page : pages_)
      if (page->shared && page->lastUsed < frame_ && (!oldest || page->lastUsed < oldest->lastUsed))
        oldest = page.get();
    if (oldest) {
      Empty(*oldest);
      if (PlaceOn(*oldest, w, h, x, y)) return oldest;
    }
  }
  // Everything is in view this frame (or there is room): a page more, which the end of the
  // frame gives back once it is over the budget and out of view.
  Page* page = NewPage(pageWidth_, height, true);
  return PlaceOn(*page, w, h, x, y) ? page : nullptr;
}

size_t Atlas::sharedPages() const {
  return static_cast<size_t>(std::count_if(pages_.begin(), pages_.end(), [](const auto& p) { return p->shared; }));
}

bool Atlas::Fits(int w, int h) const {
  int x = 0, y = 0;
  for (const auto& page : pages_) {
    if (!page->shared) continue;
    Page trial = *page;  // its skyline is a few segments
    if (PlaceOn(trial, w + 2 * kBorder, h + 2 * kBorder, x, y)) return true;
  }
  return false;
}

void Atlas::Fill(Entry& e, const TextPixels& pixels, const std::shared_ptr<const void>& owner, bool ownPage) {
  ++rasterisations_;
  e.owner = owner;
  if (!pixels.complete()) {
    e.failed = true;
    return;
  }
  const int w = pixels.width + 2 * kBorder, h = pixels.height + 2 * kBorder;
  int x = 0, y = 0, border = kBorder;
  Page* page = nullptr;
  Page* const gatherOnto = std::exchange(e.gatherOnto, nullptr);  // made now, wherever it lands
  if (ownPage || w > pageWidth_ || h > pageHeight_) {
    // A page of its own holds the pixels alone, made with them: clamped to its edge, the
    // texture reads past it what a border would hold, and a big picture is not copied twice
    // (unless a side is a power of two, which takes one more row or column).
    const int pageW = OffPowerOfTwo(pixels.width), pageH = OffPowerOfTwo(pixels.height);
    if (pageW == pixels.width && pageH == pixels.height)
      page = NewPage(pageW, pageH, false, pixels.rgba.data());
    else
      page = NewPage(pageW, pageH, false, Padded(pixels, 0, 0, pageW, pageH).data());
    border = 0;
  } else {
    if (gatherOnto && PlaceOn(*gatherOnto, w, h, x, y)) page = gatherOnto;
    else page = Place(w, h, x, y);
    if (!page) {
      e.failed = true;
      return;
    }
    const std::vector<uint8_t> bordered = Padded(pixels, kBorder, kBorder, w, h);
    UploadPart(page->texture, x, y, w, h, bordered.data());
  }
  e.page = page;
  ++page->entries;
  e.x = x + border;
  e.y = y + border;
  e.width = pixels.width;
  e.height = pixels.height;
}

AtlasRegion Atlas::RegionOf(const Entry& e) const {
  if (!e.page) return {};
  const Vec2 size(static_cast<float>(e.page->width), static_cast<float>(e.page->height));
  return {e.page->texture, Vec2(static_cast<float>(e.x), static_cast<float>(e.y)) / size,
          Vec2(static_cast<float>(e.x + e.width), static_cast<float>(e.y + e.height)) / size, e.width, e.height};
}

AtlasRegion Atlas::White(GLuint near) {
  Page* page = nullptr;
  for (auto& p : pages_)
    if (p->shared && (!page || p->texture == near)) page = p.get();
  if (!page) page = NewPage(pageWidth_, pageHeight_, true);
  page->lastUsed = frame_;
  const Vec2 centre = Vec2(kWhiteSide * 0.5f) / Vec2(static_cast<float>(page->width), static_cast<float>(page->height));
  return {page->texture, centre, centre, kWhiteSide, kWhiteSide};
}

namespace {
// Frames a picture stays spread the same way over pages before it is gathered: a picture
// that changes every frame (an element passing through sizes) is left as it is.
constexpr int kGatherAfterFrames = 4;
// An entry drawn in two pictures each spread over pages (a pulsing menu's sizes on one page,
// its rows on another) could be moved back and forth: it is moved once at most.
// Entries made again a frame while gathering: a picture's seventy at once make a long frame.
constexpr size_t kGatherPerFrame = 8;
}  // namespace

void Atlas::Gather() {
  std::unordered_map<Page*, std::vector<Entry*>> drawn;
  size_t count = 0;
  for (auto& [key, e] : entries_)
    if (e.page && e.page->shared && e.lastDrawn == frame_) {
      drawn[e.page].push_back(&e);
      ++count;
    }
  const std::pair<size_t, size_t> spread{drawn.size(), count};
  // (While a few a frame are gathered, those made again count as they did: the same picture.)
  // A picture still entering is not gathered: what it is spread over changes from frame to
  // frame, and the entries marked would be made again once they stand still, while the rest of
  // the entry still moves.
  spreadFrames_ = drawn.size() > 1 && spread == spread_ && !drewMotion_ ? spreadFrames_ + 1 : 0;
  spread_ = spread;
  drewMotion_ = false;
  if (spreadFrames_ < kGatherAfterFrames) return;
  // Onto the page that holds most of it, or else the next: the first where the rest fits. Ties
  // go by the pages' order and the drawing's, never by where things lie in memory, so the same
  // frames always gather the same way.
  std::vector<Page*> onto;
  for (const auto& p : pages_)
    if (drawn.count(p.get())) onto.push_back(p.get());
  std::stable_sort(onto.begin(), onto.end(), [&](Page* a, Page* b) { return drawn[a].size() > drawn[b].size(); });
  for (Page* target : onto) {
    std::vector<Entry*> rest;
    for (const auto& [page, list] : drawn)
      if (page != target) rest.insert(rest.end(), list.begin(), list.end());
    if (std::any_of(rest.begin(), rest.end(), [](const Entry* e) { return e->moved; })) continue;
    // The tallest first, as they will be made in no set order: a trial on a copy of the skyline.
    std::sort(rest.begin(), rest.end(), [](const Entry* a, const Entry* b) {
      return a->height != b->height ? a->height > b->height : a->drawOrder < b->drawOrder;
    });
    Page trial = *target;
    int x = 0, y = 0;
    if (!std::all_of(rest.begin(), rest.end(), [&](const Entry* e) {
          return PlaceOn(trial, e->width + 2 * kBorder, e->height + 2 * kBorder, x, y);
        }))
      continue;
    if (rest.size() > kGatherPerFrame) rest.resize(kGatherPerFrame);
    else spreadFrames_ = 0;
    for (Entry* e : rest) {
      e->gatherOnto = target;
      e->moved = true;
      ++gathered_;
    }
    return;
  }
}

void Atlas::EndFrame(int keepFrames, int keepPageFrames) {
  Gather();
  // Out of view and over the budget, or out of view for a while: the least recently drawn first.
  std::vector<Page*> old;
  for (auto& p : pages_)
    if (p->lastUsed < frame_) old.push_back(p.get());
  std::sort(old.begin(), old.end(), [](const Page* a, const Page* b) { return a->lastUsed < b->lastUsed; });
  for (Page* p : old) {
    const bool stale = frame_ - p->lastUsed > keepPageFrames;
    const bool lastShared = p->shared && sharedPages() == 1;
    if ((bytes_ > maxBytes_ || stale) && !lastShared) Free(p);
  }
  if (bytes_ > maxBytes_) {
    // All in view: the shared page showing the fewest entries this frame goes, and they are
    // made again next frame where there is room.
    std::unordered_map<const Page*, int> inView;
    for (const auto& [key, e] : entries_)
      if (e.page && e.lastUsed == frame_) ++inView[e.page];
    Page* fewest = nullptr;
    for (auto& p : pages_)
      if (p->shared && (!fewest || inView[p.get()] < inView[fewest])) fewest = p.get();
    if (fewest && pages_.size() > 1) Free(fewest);
  }
  ++frame_;
  // Entries with no pixels (their page went, or nothing to draw) are forgotten once unused.
  for (auto it = entries_.begin(); it != entries_.end();)
    if (!it->second.page && frame_ - it->second.lastUsed > keepFrames) it = entries_.erase(it);
    else ++it;
}

}  // namespace wopple
