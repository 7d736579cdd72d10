#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ObjectRef.h"

namespace wopple {

class World;
class GameObject;
class Transform;
class Text;
class Button;
class Image;
class UIRect;

// Interface made in code for the desktop's stand-ins of a phone's own screens (a video, a
// sign-in, a leaderboard, a notice): a shade over the whole screen that catches every click meant
// for the game, and a box in its middle holding titles, lines and buttons, on a canvas of its own
// drawn above every canvas of the game. The overlay knows only the role of each part; the look
// (sprites, colours, the box's entry) is the game's, handed over through OverlayLook. Sizes are
// in reference units of a 1080x1920 screen, and the whole box stays on any screen shape.
namespace overlay {

inline constexpr int kSortOrder = 10000;  // above every canvas of the game

// What a line of text is for, which is all the look needs to colour it.
enum class Voice { Title, Message, Detail };
// A button that carries on (sign in, close, OK), or one that backs out of the offer (skip, not now).
enum class Emphasis { Main, Quiet };

// Every part of one overlay by its role, for the look to dress.
struct Parts {
  struct Line {
    Voice voice;
    Ref<Text> text;
  };
  struct Choice {
    Emphasis emphasis;
    Ref<Image> image;
    Ref<Text> label;
  };
  ObjectRef root;
  Ref<Image> shade;  // the whole screen
  Ref<Image> box;    // the dialog box; its object is the one that grows in
  std::vector<Line> lines;
  std::vector<Choice> choices;
};

// Builds one overlay: the root canvas object `name`, the shade and a box of `boxSize`; the
// lines and buttons go into the box at anchored positions from its centre.
class Builder {
 public:
  Builder(World& world, const char* name, Vec2 boxSize);

  Text& AddLine(const char* name, Voice voice, float y, std::string text, int fontSize);
  Button& AddButton(const char* name, Emphasis emphasis, const char* label, Vec2 at, std::function<void()> onClick);
  // Hands the parts to the world's OverlayLook (or the plain look when it has none); returns the
  // root.
  GameObject& Finish();

  Transform& box();
  const Parts& parts() const { return parts_; }

 private:
  World& world_;
  Parts parts_;
};

// The look of a world without an OverlayLook: flat colours, light text on dark, no motion.
void DressPlainly(const Parts& parts);

}  // namespace overlay
}  // namespace wopple
