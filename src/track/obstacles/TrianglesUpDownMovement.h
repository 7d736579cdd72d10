#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// Two rows of triangles taking turns: one row sinks to height 5 while the other rises to 8,
// swapping every 1.5 to 3.5 seconds.
class TrianglesUpDownMovement : public Behaviour {
 public:
  bool leftMoveDown = false;
  std::vector<ObjectRef> leftSideTriangleObjs;
  std::vector<ObjectRef> rightSideTriangleObjs;

  static void DeclareFields(FieldList<TrianglesUpDownMovement>& f) {
    f.Add("leftSideTriangleObjs", &TrianglesUpDownMovement::leftSideTriangleObjs)
        .Add("rightSideTriangleObjs", &TrianglesUpDownMovement::rightSideTriangleObjs);
  }

  void Start() override;
  void MoveDownTriangles(const std::vector<ObjectRef>& objects);
  void MoveUpTrianlges(const std::vector<ObjectRef>& objects);

 private:
  Routine Alternate();
};

}  // namespace wopple
