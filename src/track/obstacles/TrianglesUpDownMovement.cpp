/*
 * Runs an endless routine that sends the two rows to opposite heights, waits, and swaps them. The
 * flag leftMoveDown says which row sinks next and is flipped on each pass.
 */
#include "track/obstacles/TrianglesUpDownMovement.h"

#include "platform/engine/NamedTween.h"
#include "platform/engine/World.h"

namespace wopple {

namespace {
constexpr float kDownHeight = 5;
constexpr float kUpHeight = 8;

// Heights are absolute targets, so repeated swaps cannot add up to a drift; removed triangles are
// skipped.
void MoveRowTo(const std::vector<ObjectRef>& objects, float y) {
  for (const ObjectRef& o : objects)
    if (GameObject* t = o.Get()) MoveTo(*t, {{"y", y}, {"time", 1.0f}, {"easetype", "linear"}});
}
}  // namespace

void TrianglesUpDownMovement::Start() {
  // The integer range leaves out its upper end, so this draws 0 or 1.
  leftMoveDown = world().runRandom().Range(0, 2) == 1;
  StartCoroutine(Alternate());
}

void TrianglesUpDownMovement::MoveDownTriangles(const std::vector<ObjectRef>& objects) { MoveRowTo(objects, kDownHeight); }

void TrianglesUpDownMovement::MoveUpTrianlges(const std::vector<ObjectRef>& objects) { MoveRowTo(objects, kUpHeight); }

Routine TrianglesUpDownMovement::Alternate() {
  for (;;) {
    if (leftMoveDown) {
      leftMoveDown = false;
      MoveDownTriangles(leftSideTriangleObjs);
      MoveUpTrianlges(rightSideTriangleObjs);
    } else {
      leftMoveDown = true;
      MoveDownTriangles(rightSideTriangleObjs);
      MoveUpTrianlges(leftSideTriangleObjs);
    }
    // Even the shortest wait, 1.5 s, outlasts the 1 s move.
    co_await WaitForSeconds(world().runRandom().Range(1.5f, 3.5f));
  }
}

}  // namespace wopple
