/*
 * Checks the triangles BuildImageMesh makes for an image in a given rectangle: how much is
 * covered, where it lies and which part of the texture it shows. The fixture supplies one Image
 * and a square, each test sets the image's fill or aspect fields, and the mesh is measured by its
 * area and bounds rather than vertex by vertex. The rectangle is passed in directly, so no canvas
 * layout takes part.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageMesh.h"

namespace wopple {
namespace {

// Half the cross product of two edges is a triangle's area. The absolute value makes winding
// irrelevant, but overlapping triangles would be counted twice.
float Area(const std::vector<UIVertex>& tris) {
  float a = 0;
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const Vec2 u = tris[i + 1].position - tris[i].position, v = tris[i + 2].position - tris[i].position;
    a += std::abs(u.x * v.y - u.y * v.x) / 2;
  }
  return a;
}
Rect BoundsOf(const std::vector<UIVertex>& tris) {
  // Starts inside out so that the first vertex sets both corners; an empty mesh would return this
  // inverted rectangle.
  Rect r{Vec2(1e9f), Vec2(-1e9f)};
  for (const UIVertex& v : tris) {
    r.min = glm::min(r.min, v.position);
    r.max = glm::max(r.max, v.position);
  }
  return r;
}

class ImageMeshTest : public ::testing::Test {
 protected:
  testing::UiScene s;
  // Must stay declared after s, whose world it is created in, since members are initialised in
  // order.
  Image& image = s.world.CreateObject("Heart").AddComponent<Image>();
  const Rect square{{-50, -50}, {50, 50}};  // area 10000
};

TEST_F(ImageMeshTest, EdgeFillsCutTheRectangleAndItsTexture) {
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    Rect shown;
  };
  const std::vector<Case> cases{
      {FillMethod::None, 0, 0.3f, {{-50, -50}, {50, 50}}},  // no fill method: the amount is ignored
      {FillMethod::Horizontal, 0, 0.25f, {{-50, -50}, {-25, 50}}},
      {FillMethod::Horizontal, 1, 0.25f, {{25, -50}, {50, 50}}},
      {FillMethod::Vertical, 0, 0.5f, {{-50, -50}, {50, 0}}},
      {FillMethod::Vertical, 1, 0.1f, {{-50, 40}, {50, 50}}},
  };
  for (const Case& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.SetFillAmount(c.amount);
    const auto mesh = BuildImageMesh(image, square);
    ASSERT_EQ(mesh.size(), 6u);
    EXPECT_EQ(BoundsOf(mesh), c.shown) << EnumName(c.method) << " " << c.origin;
    for (const UIVertex& v : mesh) {  // the texture is cut, not squeezed
      // Maps -50..50 to 0..1: a quarter fill from origin 1 starts at x = 25, so its u starts at
      // 0.75.
      EXPECT_NEAR(v.uv.x, (v.position.x + 50) / 100, 1e-6f);
      EXPECT_NEAR(v.uv.y, (v.position.y + 50) / 100, 1e-6f);
    }
  }
}

TEST_F(ImageMeshTest, RadialFillSweepsFromItsOrigin) {
  image.fillMethod = FillMethod::Radial360;
  struct Case {
    int origin;
    bool clockwise;
    float amount;
    Rect shown;
  };
  // A square: every eighth of a turn is an eighth of its area.
  const std::vector<Case> cases{
      {0, true, 0.125f, {{-50, -50}, {0, 0}}},  // from the bottom, clockwise: towards bottom-left
      {0, false, 0.125f, {{0, -50}, {50, 0}}},
      {0, true, 0.25f, {{-50, -50}, {0, 0}}},
      {2, true, 0.25f, {{0, 0}, {50, 50}}},    // from the top, clockwise: the top-right quarter
      {1, false, 0.5f, {{-50, 0}, {50, 50}}},  // from the right, anticlockwise: the top half
      {3, true, 0.75f, {{-50, -50}, {50, 50}}},
  };
  for (const Case& c : cases) {
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.SetFillAmount(c.amount);
    const auto mesh = BuildImageMesh(image, square);
    // Bounds alone can't tell an eighth from a quarter here, as both reach the corner at (-50,
    // -50). The area can: 1250 against 2500.
    EXPECT_NEAR(Area(mesh), 10000 * c.amount, 1e-1f) << c.origin << " " << c.amount;
    const Rect b = BoundsOf(mesh);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(b.min[i], c.shown.min[i], 1e-3f) << c.origin << " " << c.amount;
      EXPECT_NEAR(b.max[i], c.shown.max[i], 1e-3f) << c.origin << " " << c.amount;
    }
  }
  // A heart that empties over time loses area steadily on a square; nothing at 0.
  float last = 1e9f;
  // 0.125 is exact in binary, so the loop does reach 0 and runs that last step. It keeps the
  // origin and direction of the last case above.
  for (float a = 1; a >= 0; a -= 0.125f) {
    image.SetFillAmount(a);
    const float area = Area(BuildImageMesh(image, square));
    EXPECT_LT(area, last);
    last = area;
  }
  EXPECT_EQ(last, 0);
}

TEST_F(ImageMeshTest, FillAmountStaysWithinZeroAndOne) {
  image.fillMethod = FillMethod::Vertical;
  image.SetFillAmount(1.7f);
  EXPECT_EQ(image.fillAmount(), 1);
  EXPECT_EQ(Area(BuildImageMesh(image, square)), 10000);
  image.SetFillAmount(-0.2f);
  EXPECT_EQ(image.fillAmount(), 0);
  EXPECT_TRUE(BuildImageMesh(image, square).empty());
  EXPECT_TRUE(BuildImageMesh(image, Rect{{0, 0}, {0, 10}}).empty()) << "a rectangle of no width draws nothing";
}

TEST_F(ImageMeshTest, PreservedAspectFitsTheSpriteCentred) {
  auto sprite = std::make_shared<Sprite>();
  sprite->naturalSize = {200, 100};
  image.sprite = sprite;
  image.preserveAspect = true;
  // The 200x100 sprite is limited by its width: scaled by 0.5 it is 100x50, which leaves 25 free
  // above and below.
  EXPECT_EQ(BoundsOf(BuildImageMesh(image, square)), (Rect{{-50, -25}, {50, 25}}));
  image.preserveAspect = false;
  EXPECT_EQ(BoundsOf(BuildImageMesh(image, square)), square);
}

}  // namespace
}  // namespace wopple
