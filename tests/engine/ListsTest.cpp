// The world's lists of enabled components follow the life of objects, and a transform's kept
// world matrix follows every change of its pose and of its parents.
#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"
#include "platform/engine/Prototype.h"
#include "platform/engine/Tween.h"
#include "testing/Frames.h"
#include "testing/ChainMatrix.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// A listed kind, as cameras and renderers are.
class Shown : public Component {
 public:
  Shown() { ListAs<Shown>(); }
};

std::vector<std::string> Names(const World& world) {
  std::vector<std::string> out;
  for (const Shown* s : world.Listed<Shown>()) out.push_back(s->gameObject().name());
  return out;
}

using Names_ = std::vector<std::string>;

// P holds A and B, each with a Shown; Q is a second root with C.
struct Scene {
  World world;
  GameObject& p = world.CreateObject("P");
  GameObject& a = world.CreateObject("A", &p.transform());
  GameObject& b = world.CreateObject("B", &p.transform());
  GameObject& q = world.CreateObject("Q");
  GameObject& c = world.CreateObject("C", &q.transform());
  Scene() {
    for (GameObject* o : {&a, &b, &c}) o->AddComponent<Shown>();
  }
};

struct ListCase {
  const char* name;
  std::function<void(Scene&)> change;
  Names_ before;  // listed right after the change, within the frame
  Names_ after;   // listed once the frame has ended
};

class ListFollows : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListFollows, TheLifeOfItsObjects) {
  const ListCase& t = GetParam();
  Scene s;
  s.world.Frame(kFrame);
  t.change(s);
  auto sorted = [](Names_ n) {
    std::sort(n.begin(), n.end());
    return n;
  };
  EXPECT_EQ(sorted(Names(s.world)), t.before);
  s.world.Frame(kFrame);
  EXPECT_EQ(sorted(Names(s.world)), t.after);
}

Prototype ShownTemplate() {
  Prototype p;
  p.name = "T";
  Prototype child;
  child.name = "U";
  for (Prototype* x : {&p, &child})
    x->components.push_back({"Shown", [] { return std::make_unique<Shown>(); }, nullptr, {}});
  p.children.push_back(child);
  return p;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListFollows,
    ::testing::Values(
        ListCase{"Unchanged", [](Scene&) {}, {"A", "B", "C"}, {"A", "B", "C"}},
        ListCase{"ComponentDisabled", [](Scene& s) { s.a.GetComponent<Shown>()->SetEnabled(false); }, {"B", "C"}, {"B", "C"}},
        ListCase{"DisabledAndEnabledAgain",
                 [](Scene& s) {
                   s.a.GetComponent<Shown>()->SetEnabled(false);
                   s.a.GetComponent<Shown>()->SetEnabled(true);
                 },
                 {"A", "B", "C"}, {"A", "B", "C"}},
        ListCase{"ParentSwitchedOff", [](Scene& s) { s.p.SetActive(false); }, {"C"}, {"C"}},
        ListCase{"ParentSwitchedOffAndOn",
                 [](Scene& s) {
                   s.p.SetActive(false);
                   s.p.SetActive(true);
                 },
                 {"A", "B", "C"}, {"A", "B", "C"}},
        ListCase{"MovedUnderAnInactiveParent",
                 [](Scene& s) {
                   s.q.SetActive(false);
                   s.a.transform().SetParent(&s.q.transform());
                 },
                 {"B"}, {"B"}},
        ListCase{"MadeUnderAnInactiveParentThenActivated",
                 [](Scene& s) {
                   s.q.SetActive(false);
                   s.world.CreateObject("D", &s.q.transform()).AddComponent<Shown>();
                   s.q.SetActive(true);
                 },
                 {"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
        // Destroyed objects are still drawn in the frame that destroys them.
        ListCase{"ParentDestroyed", [](Scene& s) { s.world.Destroy(s.p); }, {"A", "B", "C"}, {"C"}},
        ListCase{"DestroyedThenSwitchedOff",
                 [](Scene& s) {
                   s.world.Destroy(s.a);
                   s.a.SetActive(false);
                 },
                 {"B", "C"}, {"B", "C"}},
        ListCase{"DestroyedLater", [](Scene& s) { s.world.Destroy(s.c, 10); }, {"A", "B", "C"}, {"A", "B", "C"}},
        ListCase{"TemplateCopied",
                 [](Scene& s) { s.world.Instantiate(ShownTemplate(), &s.q.transform()); },
                 {"A", "B", "C", "T", "U"}, {"A", "B", "C", "T", "U"}},
        ListCase{"TemplateCopiedAndDestroyed",
                 [](Scene& s) { s.world.Destroy(s.world.Instantiate(ShownTemplate())); },
                 {"A", "B", "C", "T", "U"}, {"A", "B", "C"}},
        ListCase{"SceneLoadedOverTheOld",
                 [](Scene& s) {
                   for (GameObject* root : s.world.Roots()) s.world.Destroy(*root);
                   s.world.LoadScene({ShownTemplate()});
                 },
                 {"A", "B", "C", "T", "U"}, {"T", "U"}}),
    [](const ::testing::TestParamInfo<ListCase>& i) { return std::string(i.param.name); });

// A walk over the list while its callbacks make and destroy listed objects sees the list as it
// was when the walk began; what was made is listed from then on, what was destroyed goes at the
// end of the frame.
TEST(Lists, AWalkIsASnapshotWhileCallbacksChangeTheList) {
  std::vector<std::string> log;
  Scene s;
  Recorder& r = AddRecorder(s.q, log, "R");
  std::vector<std::string> walked;
  r.during = [&](const std::string& event) {
    if (event != "Update") return;
    for (Shown* shown : s.world.Listed<Shown>()) {
      walked.push_back(shown->gameObject().name());
      if (shown->gameObject().name() == "A") {
        s.world.Instantiate(ShownTemplate());
        s.world.Destroy(s.b);
      }
    }
  };
  s.world.Frame(kFrame);
  EXPECT_EQ(walked, (Names_{"A", "B", "C"}));
  EXPECT_EQ(Names(s.world), (Names_{"A", "C", "T", "U"}));
}

TEST(Lists, SceneOrderFollowsRootsChildrenAndSiblings) {
  Scene s;
  // Enabling order is C, B, A: the scene's order stays P(A, B), Q(C).
  for (GameObject* o : {&s.a, &s.b, &s.c}) o->GetComponent<Shown>()->SetEnabled(false);
  for (GameObject* o : {&s.c, &s.b, &s.a}) o->GetComponent<Shown>()->SetEnabled(true);
  auto ordered = [&] {
    std::vector<Shown*> list = s.world.Listed<Shown>();
    s.world.SortInHierarchy(list, [](const Shown&) { return 0; });
    Names_ out;
    for (const Shown* x : list) out.push_back(x->gameObject().name());
    return out;
  };
  EXPECT_EQ(Names(s.world), (Names_{"C", "B", "A"}));
  EXPECT_EQ(ordered(), (Names_{"A", "B", "C"}));
  s.a.transform().SetParent(&s.b.transform());  // B, then A below it
  s.p.AddComponent<Shown>();                   // a parent comes before its children
  EXPECT_EQ(ordered(), (Names_{"P", "B", "A", "C"}));
  s.c.transform().SetParent(&s.p.transform());  // after B among P's children
  EXPECT_EQ(ordered(), (Names_{"P", "B", "A", "C"}));
  s.c.transform().SetParent(&s.a.transform());
  EXPECT_EQ(ordered(), (Names_{"P", "B", "A", "C"}));
  s.b.transform().SetParent(nullptr);  // a root made before Q's objects but after P
  EXPECT_EQ(ordered(), (Names_{"P", "B", "A", "C"}));
  EXPECT_EQ(World::FirstInHierarchy(s.world.Listed<Shown>())->gameObject().name(), "P");
}

// The rotation and scale as the parent chain gives them, worked out afresh.
Quat ChainRotation(const Transform& t) {
  return t.parent() ? ChainRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
Vec3 ChainScale(const Transform& t) { return t.parent() ? ChainScale(*t.parent()) * t.localScale() : t.localScale(); }

// Root R holds M, which holds leaf L; S is another root.
struct Chain {
  World world;
  GameObject& r = world.CreateObject("R");
  GameObject& m = world.CreateObject("M", &r.transform());
  GameObject& l = world.CreateObject("L", &m.transform());
  GameObject& s = world.CreateObject("S");
  Chain() {
    r.transform().SetLocalPosition({1, 2, 3});
    m.transform().SetLocalPosition({0, 1, 0});
    m.transform().SetLocalEulerAngles({0, 30, 0});
    l.transform().SetLocalPosition({0, 0, 2});
    s.transform().SetLocalPosition({-4, 0, 0});
    s.transform().SetLocalScale(Vec3(2));
  }
};

struct MatrixCase {
  const char* name;
  std::function<void(Chain&)> change;
};

class KeptMatrix : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(KeptMatrix, FollowsTheChange) {
  Chain c;
  // Read everything first, so what is kept is from before the change.
  for (GameObject* o : {&c.r, &c.m, &c.l, &c.s}) {
    (void)o->transform().LocalToWorld();
    (void)o->transform().rotation();
    (void)o->transform().lossyScale();
  }
  const Mat4 before = c.l.transform().LocalToWorld();
  GetParam().change(c);
  for (int frame = 0; frame < 3; ++frame) {
    for (GameObject* o : {&c.l, &c.m, &c.r}) {
      const Transform& t = o->transform();
      EXPECT_EQ(t.LocalToWorld(), ChainMatrix(t)) << o->name() << " frame " << frame;
      EXPECT_EQ(t.rotation(), ChainRotation(t)) << o->name();
      EXPECT_EQ(t.lossyScale(), ChainScale(t)) << o->name();
      EXPECT_EQ(t.position(), Vec3(ChainMatrix(t)[3])) << o->name();
    }
    c.world.Frame(kFrame);
  }
  EXPECT_NE(c.l.transform().LocalToWorld(), before) << "the case moves the leaf in the world";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptMatrix,
    ::testing::Values(
        MatrixCase{"RootMoved", [](Chain& c) { c.r.transform().SetLocalPosition({5, 0, 0}); }},
        MatrixCase{"RootTurned", [](Chain& c) { c.r.transform().Rotate({0, 0, 45}); }},
        MatrixCase{"MiddleScaled", [](Chain& c) { c.m.transform().SetLocalScale({1, 3, 1}); }},
        MatrixCase{"MiddlePlacedInTheWorld", [](Chain& c) { c.m.transform().SetPosition({0, 9, 9}); }},
        MatrixCase{"MiddleTurnedInTheWorld", [](Chain& c) { c.m.transform().SetRotation(EulerDegrees({90, 0, 0})); }},
        MatrixCase{"RootTranslated", [](Chain& c) { c.r.transform().Translate({0, 0, 1}); }},
        MatrixCase{"LeafMovedUnderAScaledRoot", [](Chain& c) { c.l.transform().SetParent(&c.s.transform(), false); }},
        MatrixCase{"MiddleMovedUnderAScaledRootKeepingItsPose",
                   [](Chain& c) {
                     c.m.transform().SetParent(&c.s.transform());
                     c.s.transform().SetLocalPosition({7, 7, 7});
                   }},
        MatrixCase{"MiddleMadeARoot",
                   [](Chain& c) {
                     c.m.transform().SetParent(nullptr, false);
                     c.r.transform().SetLocalPosition({0, 0, 0});
                   }},
        MatrixCase{"RootMovedByATween", [](Chain& c) { TweenLocalPosition(c.r, {0, 0, 9}, 0.01f); }},
        MatrixCase{"MiddleScaledByATween", [](Chain& c) { TweenUniformScale(c.m, 4, 0.01f); }}),
    [](const ::testing::TestParamInfo<MatrixCase>& i) { return std::string(i.param.name); });

}  // namespace
