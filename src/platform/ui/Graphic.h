#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace wopple {

// Something the interface draws on its object's UIRect: an Image or a Text. Graphics are drawn,
// and hit-tested, in hierarchy order: parents before children, later siblings on top.
class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& c);
  float alpha() const { return color_.a; }
  void SetAlpha(float a);

  // Takes part in pointer hit-testing (the object must also be active and the graphic enabled).
  bool raycastTarget = true;
  bool IsHitTestable() const { return raycastTarget && isActiveAndEnabled(); }

  // Rises whenever the look changes (colour here; string and size for texts), so the drawer can
  // redo cached work only on change.
  uint64_t version() const { return version_; }
  // Which graphic this is, never given to another: a graphic made where a destroyed one lay in
  // memory has the same address, and the drawer must not take it for the old one (it would draw
  // a new dialog's first frame at the old one's sizes).
  uint64_t serial() const { return serial_; }

 protected:
  void MarkChanged() { ++version_; }
  template <class T>
  static void DeclareGraphicFields(FieldList<T>& f) {
    f.template Add<Color>("color", &T::color_);
    f.template Add<bool>("raycastTarget", &T::raycastTarget);
  }

 private:
  static uint64_t NextSerial();

  Color color_;
  uint64_t version_ = 1;
  const uint64_t serial_ = NextSerial();
};

}  // namespace wopple
