#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/capture/RgbImage.h"
#include "platform/engine/Math.h"
#include "platform/ui/UIGeometry.h"

namespace wopple {
class GameObject;
class World;
}  // namespace wopple

namespace wopple::testing {

// What a picture of a screen must be, told from the picture and from the interface as it stood
// when the picture was taken.

// Not blank: enough distinct colours, and no single colour covering nearly all of it.
::testing::AssertionResult NotBlank(const RgbImage& image);

// Every image and text shown under `root` lies inside the screen (a backdrop over the whole
// screen may reach past it).
::testing::AssertionResult WholeOnScreen(World& world, GameObject& root, Vec2 screen);

// Every text shown under `root` whose parent is a plate (carries an image) lies inside it.
::testing::AssertionResult TextsInTheirPlates(World& world, GameObject& root, Vec2 screen);

// The interface objects shown now that carry an image or a text, anywhere in the world.
std::set<const GameObject*> ShownGraphics(World& world);

// Those of `now` that were not in `before`: what a tap opened.
std::vector<GameObject*> Appeared(const std::set<const GameObject*>& before, World& world);

// Every one of `objects` lies inside the screen.
::testing::AssertionResult WholeOnScreen(const std::vector<GameObject*>& objects, Vec2 screen);

// The centre of an element lies between two heights, as shares of the screen's height from the
// bottom.
::testing::AssertionResult CentreBetween(GameObject& object, Vec2 screen, float low, float high);

// A colour as drawn, each channel 0 to 255.
struct Shade {
  double r = 0, g = 0, b = 0;
};

// The mean colour of the pixels within `radius` of a point given from the bottom-left, as the
// interface and the camera give points.
Shade MeanAround(const RgbImage& image, Vec2 at, int radius);

// How far apart two colours are (the length of their difference, 0 to 441).
double Distance(const Shade& a, const Shade& b);

// How strongly coloured a colour is: its largest channel less its smallest, 0 to 255.
double Saturation(const Shade& c);

// The contrast ratio of two colours by their relative luminance in sRGB: 1 (none) to 21.
double ContrastRatio(const Shade& a, const Shade& b);

// The contrast of a line of text as drawn within its rectangle: the commonest colour there is
// what lies behind it, and the text is the pixel that stands out most from that.
double TextContrast(const RgbImage& image, const Rect& text);

// `inner` lies wholly inside `outer` on screen.
::testing::AssertionResult SitsInside(GameObject& inner, GameObject& outer, Vec2 screen);

// The two elements do not overlap on screen.
::testing::AssertionResult ApartFrom(GameObject& a, GameObject& b, Vec2 screen);

}  // namespace wopple::testing
