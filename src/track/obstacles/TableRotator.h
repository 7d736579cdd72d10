#pragma once
#include "platform/engine/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// A rotating table whose animation (content) plays at a random speed, from a faster band when
// `inSpeed` is set.
class TableRotator : public Behaviour {
 public:
  bool inSpeed = false;

  static void DeclareFields(FieldList<TableRotator>& f) { f.Add("inSpeed", &TableRotator::inSpeed); }

  void Start() override;

 private:
  Animator* myAnimator = nullptr;
};

}  // namespace wopple
