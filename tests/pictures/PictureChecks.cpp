/*
 * Measures interface rectangles and captured pixels, and turns the findings into gtest results
 * whose messages carry object paths, coordinates or colour counts. The layout checks compare
 * screen rectangles with a pixel of slack, many of them on objects gathered by walking the active
 * tree. The colour checks read only the picture's bytes. Rectangles and points count y from the
 * bottom while picture rows count from the top, so the readers that take a place on screen flip y
 * first. ShownGraphics has to be called before a tap, so that Appeared can subtract its result
 * afterwards.
 */
#include "PictureChecks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <unordered_map>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace wopple::testing {

namespace {

constexpr float kSlack = 1;  // a pixel of rounding

std::string Describe(const Rect& r) {
  std::ostringstream s;
  s << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
  return s.str();
}

std::string PathOf(const GameObject& o) {
  std::string path = o.name();
  for (const Transform* t = o.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

// The slack widens `outer` on each side: against an edge at 0, an inner edge at -0.6 passes and
// one at -1.5 does not. Equal rectangles lie inside each other.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack && inner.max.x <= outer.max.x + kSlack &&
         inner.max.y <= outer.max.y + kSlack;
}

template <class F>
void Walk(GameObject& o, F&& visit) {
  // Returning before the children drops the whole subtree, so nothing below an inactive or dying
  // object is visited.
  if (!o.activeInHierarchy() || o.IsDestroying()) return;
  visit(o);
  for (Transform* c : o.transform().children()) Walk(c->gameObject(), visit);
}

// Requiring a UIRect here is what lets callers use an object's rectangle without a null check once
// it has passed.
bool Drawn(const GameObject& o) {
  const Graphic* g = o.GetComponent<Graphic>();
  return g && g->isActiveAndEnabled() && g->alpha() > 0 && o.GetComponent<UIRect>();
}

}  // namespace

::testing::AssertionResult NotBlank(const RgbImage& image) {
  if (image.empty()) return ::testing::AssertionFailure() << "no picture";
  // Colours to 4 bits a channel, so the soft edges of one shape do not count as many colours.
  std::unordered_map<int, int> counts;
  const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t* p = &image.rgb[i * 3];
    // The three 4-bit values pack into one key: (200, 100, 50) gives 12, 6 and 3, so 3171, and
    // (207, 111, 63) lands on the same key.
    ++counts[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
  }
  int most = 0;
  for (const auto& [colour, n] : counts) most = std::max(most, n);
  const double share = static_cast<double>(most) / static_cast<double>(pixels);
  // Either test alone fails the picture. At 540 x 960 more than 5184 of the 518400 pixels must
  // differ from the commonest colour if it is to stay below 99%.
  if (counts.size() < 16 || share > 0.99)
    return ::testing::AssertionFailure() << "blank: " << counts.size() << " colours, the commonest covers "
                                         << static_cast<int>(share * 100) << "%";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult WholeOnScreen(World&, GameObject& root, Vec2 screen) {
  std::vector<GameObject*> shown;
  Walk(root, [&](GameObject& o) {
    if (Drawn(o)) shown.push_back(&o);
  });
  // One drawn object is not enough: a panel with only its own background counts as showing
  // nothing.
  if (shown.size() < 2) return ::testing::AssertionFailure() << PathOf(root) << " shows nothing";
  return WholeOnScreen(shown, screen);
}

::testing::AssertionResult WholeOnScreen(const std::vector<GameObject*>& objects, Vec2 screen) {
  // Each object needs a UIRect, and an empty list passes, so a caller that expects something to be
  // there must check the count itself.
  const Rect whole{{0, 0}, screen};
  std::ostringstream out;
  int cut = 0;
  for (GameObject* o : objects) {
    // Covering the screen along one axis does not make a backdrop: on 540 x 960, (-20, 100)-(560,
    // 200) is neither inside nor around it, and counts as cut.
    const Rect r = o->GetComponent<UIRect>()->ScreenRect(screen);
    // A backdrop may reach past every edge; content may not pass one.
    if (Inside(r, whole) || Inside(whole, r)) continue;
    ++cut;
    out << "\n  " << PathOf(*o) << " at " << Describe(r) << " leaves the " << screen.x << "x" << screen.y << " screen";
  }
  if (cut) return ::testing::AssertionFailure() << cut << " cut:" << out.str();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult TextsInTheirPlates(World&, GameObject& root, Vec2 screen) {
  std::ostringstream out;
  int cut = 0;
  Walk(root, [&](GameObject& o) {
    if (!Drawn(o) || !o.GetComponent<Text>() || o.GetComponent<Text>()->text().empty()) return;
    const Transform* parent = o.transform().parent();
    // Only the direct parent can be a plate. A text under a hidden or imageless parent is passed
    // over, not failed.
    if (!parent || !Drawn(parent->gameObject()) || !parent->gameObject().GetComponent<Image>()) return;
    const Rect text = o.GetComponent<UIRect>()->ScreenRect(screen);
    const Rect plate = parent->gameObject().GetComponent<UIRect>()->ScreenRect(screen);
    if (Inside(text, plate)) return;
    ++cut;
    out << "\n  " << PathOf(o) << " at " << Describe(text) << " passes its plate at " << Describe(plate);
  });
  if (cut) return ::testing::AssertionFailure() << cut << " out of their plates:" << out.str();
  return ::testing::AssertionSuccess();
}

std::set<const GameObject*> ShownGraphics(World& world) {
  std::set<const GameObject*> shown;
  for (GameObject* root : world.Roots())
    Walk(*root, [&](GameObject& o) {
      if (Drawn(o)) shown.insert(&o);
    });
  return shown;
}

// Objects are matched by address, and those in `before` are never dereferenced, so some may have
// been destroyed since. The result follows the set's pointer order, not the tree's.
std::vector<GameObject*> Appeared(const std::set<const GameObject*>& before, World& world) {
  std::vector<GameObject*> out;
  for (const GameObject* o : ShownGraphics(world))
    if (!before.count(o)) out.push_back(const_cast<GameObject*>(o));
  return out;
}

::testing::AssertionResult CentreBetween(GameObject& object, Vec2 screen, float low, float high) {
  const UIRect* rect = object.GetComponent<UIRect>();
  if (!rect) return ::testing::AssertionFailure() << PathOf(object) << " has no rectangle";
  // A centre at 240 on a 960 high screen gives 0.25; both limits are inclusive.
  const float y = rect->ScreenRect(screen).center().y / screen.y;
  if (y < low || y > high)
    return ::testing::AssertionFailure() << PathOf(object) << " has its centre at " << y << " of the height, not within "
                                         << low << " to " << high;
  return ::testing::AssertionSuccess();
}

Shade MeanAround(const RgbImage& image, Vec2 at, int radius) {
  const int cx = static_cast<int>(at.x);
  const int cy = image.height - 1 - static_cast<int>(at.y);  // the picture's rows run from the top
  Shade sum;
  int n = 0;
  // The area is a square clipped to the picture: radius 1 averages 9 pixels, or 4 in a corner.
  for (int y = std::max(0, cy - radius); y <= std::min(image.height - 1, cy + radius); ++y)
    for (int x = std::max(0, cx - radius); x <= std::min(image.width - 1, cx + radius); ++x) {
      const uint8_t* p = image.At(x, y);
      sum.r += p[0];
      sum.g += p[1];
      sum.b += p[2];
      ++n;
    }
  // A point far enough outside the picture meets no pixels; black comes back instead of a division
  // by zero.
  if (n == 0) return sum;
  return {sum.r / n, sum.g / n, sum.b / n};
}

double Distance(const Shade& a, const Shade& b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

double Saturation(const Shade& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

namespace {

double Luminance(const Shade& c) {
  auto linear = [](double channel) {
    const double v = channel / 255.0;
    // sRGB is linear near black and a power curve above; luminance weights apply only to linear
    // values.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

}  // namespace

double ContrastRatio(const Shade& a, const Shade& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The lighter colour goes on top, so argument order does not matter. White on black gives 1.05 /
  // 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double TextContrast(const RgbImage& image, const Rect& text) {
  std::map<int, int> counts;
  std::vector<Shade> pixels;
  // Top and bottom swap in the flip: in a 960 high picture, text from y 900 to 940 reads rows 20
  // to 59.
  for (int y = std::max(0, image.height - static_cast<int>(text.max.y)); y < std::min(image.height, image.height - static_cast<int>(text.min.y)); ++y)
    for (int x = std::max(0, static_cast<int>(text.min.x)); x < std::min(image.width, static_cast<int>(text.max.x)); ++x) {
      const uint8_t* p = image.At(x, y);
      ++counts[p[0] << 16 | p[1] << 8 | p[2]];
      pixels.push_back({static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])});
    }
  // With no pixels to read the answer is the lowest ratio, so a caller's minimum above 1 fails.
  if (counts.empty()) return 1;
  // On a tie the smallest key wins, as the map is ordered and max_element keeps the first.
  const int back = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
  const Shade behind{static_cast<double>(back >> 16 & 255), static_cast<double>(back >> 8 & 255), static_cast<double>(back & 255)};
  double most = 1;
  for (const Shade& p : pixels) most = std::max(most, ContrastRatio(p, behind));
  return most;
}

::testing::AssertionResult SitsInside(GameObject& inner, GameObject& outer, Vec2 screen) {
  const Rect a = inner.GetComponent<UIRect>()->ScreenRect(screen);
  const Rect b = outer.GetComponent<UIRect>()->ScreenRect(screen);
  if (Inside(a, b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << PathOf(inner) << " at " << Describe(a) << " passes " << PathOf(outer) << " at "
                                       << Describe(b);
}

::testing::AssertionResult ApartFrom(GameObject& a, GameObject& b, Vec2 screen) {
  const Rect ra = a.GetComponent<UIRect>()->ScreenRect(screen);
  const Rect rb = b.GetComponent<UIRect>()->ScreenRect(screen);
  // A gap along one axis is enough. With the slack, a rectangle ending at 101 is still apart from
  // one starting at 100.
  const bool apart = ra.max.x <= rb.min.x + kSlack || rb.max.x <= ra.min.x + kSlack || ra.max.y <= rb.min.y + kSlack ||
                     rb.max.y <= ra.min.y + kSlack;
  if (apart) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << PathOf(a) << " at " << Describe(ra) << " overlaps " << PathOf(b) << " at "
                                       << Describe(rb);
}

}  // namespace wopple::testing
