#pragma once
#include <vector>

#include "platform/ui/UIGeometry.h"

namespace wopple {

class Image;

struct UIVertex {
  Vec2 position;  // in the element's own space
  Vec2 uv;        // 0..1 across the sprite, v = 0 at the bottom
};

// Triangles (three vertices each) that draw the image in `local`, its own rectangle: the part
// its fill shows, fitted to the sprite's shape when it preserves the aspect. Empty when nothing
// shows. The drawer carries positions to the screen with the element's toScreen.
std::vector<UIVertex> BuildImageMesh(const Image& image, const Rect& local);

}  // namespace wopple
