#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/capture/RgbImage.h"
#include "platform/engine/Math.h"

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

}  // namespace wopple::testing
