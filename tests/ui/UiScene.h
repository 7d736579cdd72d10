#pragma once
#include <memory>
#include <string>

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRect.h"
#include "testing/Frames.h"

namespace wopple::testing {

// A world with Input and UIInput and one canvas whose reference resolution is the screen's, so
// one unit is one pixel unless a test changes the screen.
struct UiScene {
  World world;
  Input& input = world.AddService(std::make_unique<Input>());
  UIInput& ui = world.AddService(std::make_unique<UIInput>());
  GameObject& canvasObject = world.CreateObject("Canvas");
  Canvas& canvas = canvasObject.AddComponent<Canvas>();

  explicit UiScene(Vec2 screen = {1080, 1920}) {
    input.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    canvas.referenceResolution = {1080, 1920};
    testing::Step(world);  // UIInput learns its world
  }

  struct RectSpec {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0}, size{100, 100};
  };
  // An object with a UIRect under `parent` (the canvas when null).
  GameObject& Add(const std::string& name, const RectSpec& s, GameObject* parent = nullptr) {
    GameObject& o = world.CreateObject(name, &(parent ? *parent : canvasObject).transform());
    UIRect& r = o.AddComponent<UIRect>();
    r.anchorMin = s.anchorMin;
    r.anchorMax = s.anchorMax;
    r.pivot = s.pivot;
    r.anchoredPosition = s.position;
    r.sizeDelta = s.size;
    return o;
  }
  // A press and release of the primary pointer at `at`, over two frames (released at `release`).
  void Click(Vec2 at) { Click(at, at); }
  void Click(Vec2 at, Vec2 release) {
    input.InjectMouse(PointerAction::Down, at);
    testing::Step(world);
    input.InjectMouse(PointerAction::Move, release);
    input.InjectMouse(PointerAction::Up, release);
    testing::Step(world);
  }
};

// A rectangle at the bottom-left of its parent: `min` is its lower-left corner, `size` its size.
inline UiScene::RectSpec At(Vec2 min, Vec2 size) { return {Vec2{0}, Vec2{0}, Vec2{0}, min, size}; }

}  // namespace wopple::testing
