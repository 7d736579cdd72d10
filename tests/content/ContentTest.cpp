/*
 * Writes small templates, scenes, parts and sprites into a temporary folder, loads them through a
 * ContentLibrary and checks either the objects that come out or the problems reported. The library
 * does its reading and checking in its constructor, so a faulty folder shows up as a ContentError
 * thrown there. The behaviours declared first exist to be named in the JSON, and between them they
 * declare the field kinds and needs that the loader must enforce. The fixture registers them and a
 * sprite loader before a test writes its files, and a library must be built after those files are
 * in place.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/World.h"
#include "testing/Frames.h"
#include "testing/TempDir.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

struct Picture {
  // Ties a Picture field to the asset kind the fixture registers under the same word. The two must
  // match for "picture": "star" to be looked up in the sprites folder.
  static constexpr const char* kAssetKind = "sprite";
  std::string text;
};

class Spinner : public Behaviour {
 public:
  float speed = 0;
  // The string is the key used in the JSON and the member pointer is where the value goes. A key
  // that is not declared here, such as "sped", is reported as an unknown field.
  static void DeclareFields(FieldList<Spinner>& f) { f.Add("speed", &Spinner::speed); }
};

// Needs its channel set by content.
class Speaker : public Behaviour {
 public:
  ObjectRef channel;
  // Required() turns leaving the key out into a problem. Without it an absent key leaves the
  // member at its default, as the templates that set only one field of Everything rely on.
  static void DeclareFields(FieldList<Speaker>& f) { f.Add("channel", &Speaker::channel).Required(); }
};

// Carries one field of every kind content can set.
class Everything : public Behaviour {
 public:
  float number = 0;
  int count = 0;
  bool flag = false;
  std::string label;
  Vec2 size{0};
  Vec3 offset{0};
  Color tint;
  ObjectRef target;
  // Written in JSON as an object path, like target, but the object found must also carry a
  // Spinner, otherwise the load reports that it has none.
  Ref<Spinner> spinner;
  std::shared_ptr<Picture> picture;
  const Prototype* spawn = nullptr;
  std::vector<ObjectRef> points;
  // Array items are checked one by one and numbered from zero in messages: in [1, true] the bad
  // one is "item 1".
  std::vector<float> weights;
  bool awokeWithFields = false;

  // Takes note of the references at the moment of waking. Looking at the fields after Instantiate
  // returns could not tell whether they were filled before or after Awake ran.
  void Awake() override { awokeWithFields = target && spinner; }
  static void DeclareFields(FieldList<Everything>& f) {
    f.Add("number", &Everything::number)
        .Add("count", &Everything::count)
        .Add("flag", &Everything::flag)
        .Add("label", &Everything::label)
        .Add("size", &Everything::size)
        .Add("offset", &Everything::offset)
        .Add("tint", &Everything::tint)
        .Add("target", &Everything::target)
        .Add("spinner", &Everything::spinner)
        .Add("picture", &Everything::picture)
        .Add("spawn", &Everything::spawn)
        .Add("points", &Everything::points)
        .Add("weights", &Everything::weights);
  }
};

// A manager of the scene, one that uses it unchecked, one whose code finds a child by path, one
// that needs a type nobody registered, and a table of exactly three.
class Manager : public Behaviour {};
class User : public Behaviour {
 public:
  static void DeclareFields(FieldList<User>& f) { f.Needs<Manager>(); }
};
class Panel : public Behaviour {
 public:
  // The path starts below the object that carries the Panel: on an object T it means T/Box/Ok. The
  // object must exist and must have a Spinner, and each of the two failures has its own message.
  static void DeclareFields(FieldList<Panel>& f) { f.NeedsChild<Spinner>("Box/Ok"); }
};
class NeverRegistered : public Behaviour {};
class LoudUser : public Behaviour {
 public:
  // Declares a need for a type that has no registered name, so a message about it cannot use one.
  // The case for it therefore expects text only up to the opening quote.
  static void DeclareFields(FieldList<LoudUser>& f) { f.Needs<NeverRegistered>(); }
};
class Row : public Behaviour {
 public:
  std::vector<float> cells;
  // Exactly(3) refuses shorter and longer arrays alike: both two and four cells are problems.
  static void DeclareFields(FieldList<Row>& f) { f.Add("cells", &Row::cells).Exactly(3); }
};

class ContentTest : public ::testing::Test {
 protected:
  // Runs before each test on a fresh fixture, while the component registry is shared through
  // Instance(). Tests run in one process therefore register the same names again.
  void SetUp() override {
    ComponentRegistry::Instance().Register<Spinner>("Spinner");
    ComponentRegistry::Instance().Register<Everything>("Everything");
    ComponentRegistry::Instance().Register<Manager>("Manager");
    ComponentRegistry::Instance().Register<User>("User");
    ComponentRegistry::Instance().Register<Panel>("Panel");
    ComponentRegistry::Instance().Register<LoudUser>("LoudUser");
    ComponentRegistry::Instance().Register<Row>("Row");
    ComponentRegistry::Instance().Register<Speaker>("Speaker");
    std::filesystem::create_directories(dir.path() / "templates");
    std::filesystem::create_directories(dir.path() / "scenes/parts");
    Write("scenes/parts/HUD.json", R"({"object": {"name": "HUD", "active": false}})");
    // Writing the HUD part just above also created a scene that includes it. Removing that scene
    // lets template cases start with no scene, so that only their own file can be at fault.
    std::filesystem::remove(dir.path() / "scenes/Game.json");
    std::filesystem::create_directories(dir.path() / "sprites");
    Write("sprites/star.svg", "<svg/>");
    // The order of the extensions shows in messages: a missing "moon" is reported as
    // sprites/moon.svg or moon.png.
    assets.RegisterKind("sprite", "sprites", {".svg", ".png"},
                        [](const std::filesystem::path& f, std::string& error) -> std::shared_ptr<void> {
                          std::ifstream in(f);
                          std::string text((std::istreambuf_iterator<char>(in)), {});
                          // A loader signals failure by returning null with the reason in error.
                          // The library puts the file in front of that reason, giving "cannot load
                          // sprites/moon.svg: empty file".
                          if (text.empty()) { error = "empty file"; return nullptr; }
                          return std::make_shared<Picture>(Picture{text});
                        });
  }
  // Replaces whatever the file held before, so a test can change its content and load again.
  // Writing a part also replaces scenes/Game.json with a scene that includes just that part under
  // Canvas, so a test with its own scene must write the scene after its parts.
  void Write(const std::string& relative, const std::string& text) {
    // Every part named in a case is included by a scene, as the game's scene does.
    if (relative.rfind("scenes/parts/", 0) == 0) {
      const std::string name = std::filesystem::path(relative).stem().string();
      std::ofstream(dir.path() / "scenes/Game.json")
          << R"({"objects": [{"name": "Canvas", "children": [{"include": ")" + name + R"("}]}]})";
    }
    std::ofstream(dir.path() / relative) << text;
  }
  // Builds a library only to see whether it loads, then drops it. An empty list means the whole
  // folder was accepted. Exceptions other than ContentError pass through and fail the test.
  std::vector<std::string> Problems() {
    try {
      ContentLibrary library(dir.path(), ComponentRegistry::Instance(), assets);
    } catch (const ContentError& e) {
      return e.problems();
    }
    return {};
  }

  // Must stay above assets: members are initialised in the order they are declared, and assets
  // takes its root from dir.path().
  TempDir dir;
  AssetLibrary assets{dir.path()};
};

// Sets the fields of Everything in one go. Object paths start below the template's root, so the
// cube is "Obstacles/Cube" and not "Segment/Obstacles/Cube". The template loads only when a
// Diamond template and a star sprite exist beside it; the test writes the first and SetUp the
// second.
const char* kGoodTemplate = R"({"object": {
  "name": "Segment", "tag": "Platform", "layer": 8, "position": [0, 0, 300], "rotation": [0, 90, 0],
  "components": [{"type": "Everything", "number": 2.5, "count": 3, "flag": true, "label": "hi",
    "size": [1, 2], "offset": [1, 2, 3], "tint": "#FF000080", "target": "Obstacles/Cube",
    "spinner": "Obstacles/Cube", "picture": "star", "spawn": "Diamond",
    "points": ["Obstacles", "Obstacles/Cube"], "weights": [0.5, 1]}],
  "children": [{"name": "Obstacles", "active": true, "children": [
    {"name": "Cube", "tag": "Obstacle", "scale": 2, "components": [{"type": "Spinner", "speed": 90}]}]}]
}})";

TEST_F(ContentTest, TemplateFieldsOfEveryKindReachTheCopyBeforeAwake) {
  Write("templates/Segment.json", kGoodTemplate);
  Write("templates/Diamond.json", R"({"object": {"name": "Diamond"}})");
  ContentLibrary library(dir.path(), ComponentRegistry::Instance(), assets);
  World world;
  GameObject& a = world.Instantiate(*library.Template("Segment"));
  // The first copy takes its position from the template, (0, 0, 300). This one is given a position
  // and rotation, which replace the template's, so it must end up at (0, 0, 600).
  GameObject& b = world.Instantiate(*library.Template("Segment"), Vec3(0, 0, 600), Quat(1, 0, 0, 0));

  auto* e = a.GetComponent<Everything>();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->awokeWithFields) << "references are set before Awake";
  EXPECT_EQ(e->number, 2.5f);
  EXPECT_EQ(e->count, 3);
  EXPECT_TRUE(e->flag);
  EXPECT_EQ(e->label, "hi");
  EXPECT_EQ(e->size, Vec2(1, 2));
  EXPECT_EQ(e->offset, Vec3(1, 2, 3));
  // The last two digits of #FF000080 are the alpha: hexadecimal 80 is 128, and 128 / 255 is about
  // 0.502. The tolerance allows for float rounding.
  EXPECT_NEAR(e->tint.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(e->picture->text, "<svg/>");
  // Compares pointers: the field must refer to the very prototype the library hands out for that
  // name, not to an equal one.
  EXPECT_EQ(e->spawn, library.Template("Diamond"));
  ASSERT_EQ(e->points.size(), 2u);
  EXPECT_EQ(e->weights, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(e->spinner->speed, 90);
  EXPECT_EQ(a.layer(), 8);
  EXPECT_EQ(a.transform().position(), Vec3(0, 0, 300));

  // Each copy's references point inside that copy.
  GameObject* cubeB = &b.transform().Find("Obstacles/Cube")->gameObject();
  EXPECT_EQ(b.GetComponent<Everything>()->target.Get(), cubeB);
  EXPECT_NE(e->target.Get(), cubeB);
  EXPECT_EQ(b.transform().position(), Vec3(0, 0, 600));
  // A single number for "scale" applies to all three axes, so 2 becomes (2, 2, 2).
  EXPECT_EQ(cubeB->transform().localScale(), Vec3(2));
}

struct BadCase {
  const char* name;
  const char* file;
  const char* text;
  const char* expected;  // a piece of the one problem reported
};

class BadContent : public ContentTest, public ::testing::WithParamInterface<BadCase> {};

// Demands exactly one problem, so a fault that sets off follow-up messages fails too, as does one
// in the files the fixture supplies. The expected text may be any piece of the message, which lets
// a case leave out the parts it does not care about.
TEST_P(BadContent, NamesTheFileTheObjectAndTheField) {
  const BadCase& c = GetParam();
  Write(c.file, c.text);
  const std::vector<std::string> problems = Problems();
  ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "no problem reported" : problems[0]);
  EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
}

// Cases that write a part depend on Write adding a scene that includes it, which is why their
// paths read "Canvas/HUD" and how the Loop part is reached at all. The count 3000000000 is a valid
// JSON integer but lies beyond 2147483647, the top of a 32-bit int. The manager cases differ in
// where the Manager sits: nowhere, on an inactive object, on a later root, or later on the same
// object. The closing lambda makes each case's name part of its test name, so names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BadContent,
    ::testing::Values(
        BadCase{"UnknownComponent", "templates/T.json",
                R"({"object": {"name": "T", "children": [{"name": "Pad", "components": [{"type": "Jumper"}]}]}})",
                "templates/T.json: T/Pad: unknown component \"Jumper\""},
        BadCase{"UnknownField", "templates/T.json",
                R"({"object": {"name": "T", "components": [{"type": "Spinner", "sped": 1}]}})",
                "templates/T.json: T: component Spinner: unknown field \"sped\""},
        BadCase{"WrongType", "templates/T.json",
                R"({"object": {"name": "T", "components": [{"type": "Spinner", "speed": "fast"}]}})",
                "T: component Spinner: field \"speed\": expected a number, got a string"},
        BadCase{"WrongTypeInArray", "templates/T.json",
                R"({"object": {"name": "T", "components": [{"type": "Everything", "weights": [1, true]}]}})",
                "field \"weights\": item 1: expected a number, got a bool"},
        BadCase{"DanglingReference", "templates/T.json",
                R"({"object": {"name": "T", "components": [{"type": "Everything", "target": "Nope/Cube"}]}})",
                "templates/T.json: T: component Everything: field \"target\": dangling reference \"Nope/Cube\""},
        BadCase{"ReferenceWithoutTheComponent", "templates/T.json",
                R"({"object": {"name": "T", "components": [{"type": "Everything", "spinner": ""}]}})",
                "field \"spinner\": \"\" has no Spinner"},
        BadCase{"MissingAssetFile", "templates/T.json",
                R"({"object": {"name": "T", "components": [{"type": "Everything", "picture": "moon"}]}})",
                "field \"picture\": missing file sprites/moon.svg or moon.png"},
        BadCase{"AssetNameLeavingTheFolder", "templates/T.json",
                R"({"object": {"name": "T", "components": [{"type": "Everything", "picture": "../secret"}]}})",
                "bad sprite name '../secret'"},
        BadCase{"RequiredFieldLeftOut", "templates/T.json",
                R"({"object": {"name": "T", "children": [{"name": "Box", "components": [{"type": "Speaker"}]}]}})",
                "templates/T.json: T/Box: component Speaker: field \"channel\": must be set"},
        BadCase{"IntegerBeyondAnInt", "templates/T.json",
                R"({"object": {"name": "T", "components": [{"type": "Everything", "count": 3000000000}]}})",
                "field \"count\": expected an integer, got 3000000000, beyond the range of an int"},
        BadCase{"MissingTemplate", "templates/T.json",
                R"({"object": {"name": "T", "components": [{"type": "Everything", "spawn": "Ghost"}]}})",
                "no template \"Ghost\""},
        BadCase{"BadLayer", "scenes/Game.json", R"({"objects": [{"name": "Cam", "layer": 40}]})",
                "scenes/Game.json: Cam: \"layer\" must be an integer 0..31"},
        BadCase{"UnknownObjectKey", "scenes/Game.json", R"({"objects": [{"name": "Cam", "colour": 1}]})",
                "scenes/Game.json: unknown key \"colour\""},
        BadCase{"BadColour", "scenes/Game.json",
                R"({"objects": [{"name": "Cam", "components": [{"type": "Everything", "tint": "#12"}]}]})",
                "field \"tint\": expected a colour"},
        BadCase{"NotJson", "scenes/Game.json", R"({"objects": [)", "scenes/Game.json: not valid JSON"},
        BadCase{"IncludeOfAMissingPart", "scenes/Game.json", R"({"objects": [{"include": "Nope"}]})",
                "scenes/parts/Nope.json: cannot be read"},
        BadCase{"IncludeLeavingTheFolder", "scenes/Game.json", R"({"objects": [{"include": "../templates/T"}]})",
                "scenes/Game.json: \"include\" must name a file in scenes/parts"},
        BadCase{"IncludeInATemplate", "templates/T.json", R"({"object": {"include": "HUD"}})",
                "templates/T.json: \"include\" is only allowed in scenes"},
        BadCase{"IncludeWithOtherKeys", "scenes/Game.json", R"({"objects": [{"include": "HUD", "name": "X"}]})",
                "an include takes only \"include\" and \"active\", not \"name\""},
        BadCase{"ProblemInsideAPart", "scenes/parts/HUD.json",
                R"({"object": {"name": "HUD", "components": [{"type": "Spinner", "sped": 1}]}})",
                "scenes/parts/HUD.json: Canvas/HUD: component Spinner: unknown field \"sped\""},
        BadCase{"PartIncludingItself", "scenes/parts/Loop.json",
                R"({"object": {"name": "Loop", "children": [{"include": "Loop"}]}})",
                "includes itself"},
        BadCase{"BrokenAssetNobodyNames", "sprites/moon.svg", "", "cannot load sprites/moon.svg: empty file"},
        BadCase{"TooFewForExactly", "templates/T.json",
                R"({"object": {"name": "T", "components": [{"type": "Row", "cells": [1, 2]}]}})",
                "templates/T.json: T: component Row: field \"cells\": needs exactly 3 items, got 2"},
        BadCase{"TooManyForExactly", "templates/T.json",
                R"({"object": {"name": "T", "components": [{"type": "Row", "cells": [1, 2, 3, 4]}]}})",
                "field \"cells\": needs exactly 3 items, got 4"},
        BadCase{"NeededChildMissing", "templates/T.json",
                R"({"object": {"name": "T", "components": [{"type": "Panel"}], "children": [{"name": "Box"}]}})",
                "templates/T.json: T: component Panel: child \"Box/Ok\": no such object"},
        BadCase{"NeededChildWithoutItsComponent", "scenes/parts/HUD.json",
                R"({"object": {"name": "HUD", "components": [{"type": "Panel"}],
                    "children": [{"name": "Box", "children": [{"name": "Ok"}]}]}})",
                "scenes/parts/HUD.json: Canvas/HUD: component Panel: child \"Box/Ok\": has no Spinner"},
        BadCase{"ManagerMissing", "scenes/Game.json", R"({"objects": [{"name": "Cam", "components": [{"type": "User"}]}]})",
                "scenes/Game.json: Cam: component User: needs a Manager on an object active at the start of the scene"},
        BadCase{"ManagerSwitchedOff", "scenes/Game.json", R"({"objects": [
                  {"name": "Managers", "active": false, "components": [{"type": "Manager"}]},
                  {"name": "Cam", "components": [{"type": "User"}]}]})",
                "scenes/Game.json: Cam: component User: needs a Manager on an object active at the start"},
        BadCase{"ManagerWakingAfterItsUser", "scenes/Game.json", R"({"objects": [
                  {"name": "Cam", "components": [{"type": "User"}]},
                  {"name": "Managers", "components": [{"type": "Manager"}]}]})",
                "scenes/Game.json: Cam: component User: needs a Manager awake before it, but the first is on "
                "\"Managers\", which wakes later"},
        BadCase{"ManagerAfterItsUserOnOneObject", "scenes/Game.json",
                R"({"objects": [{"name": "Cam", "components": [{"type": "User"}, {"type": "Manager"}]}]})",
                "needs a Manager awake before it, but the first is on \"Cam\""},
        BadCase{"NeedOfATypeNobodyRegistered", "scenes/Game.json",
                R"({"objects": [{"name": "Cam", "components": [{"type": "LoudUser"}]}]})",
                "scenes/Game.json: Cam: component LoudUser: needs \""}),
    [](const auto& info) { return std::string(info.param.name); });

// The three are the unknown component and the unknown field, both on one object, and the layer
// below 0 in another file. Reading must therefore go on after a problem within an object and from
// one file to the next.
TEST_F(ContentTest, EveryProblemIsReportedNotOnlyTheFirst) {
  Write("templates/A.json", R"({"object": {"name": "A", "components": [{"type": "Nope"}, {"type": "Spinner", "x": 1}]}})");
  Write("scenes/Game.json", R"({"objects": [{"name": "Cam", "layer": -1}]})");
  EXPECT_EQ(Problems().size(), 3u);
}

// The scene's include of P0 is the first level, so P31 is the 32nd and its include of P32 would be
// the 33rd. That is why the message names P31, the file holding the include that goes too far.
TEST_F(ContentTest, NestingIsLimitedThroughChildrenAndThroughPartsIncludingParts) {
  // 40 parts, each only the next one: no object holds another, yet each include goes one deeper.
  for (int i = 0; i < 40; ++i)
    Write("scenes/parts/P" + std::to_string(i) + ".json", R"({"object": {"include": "P)" + std::to_string(i + 1) + "\"}}");
  Write("scenes/parts/P40.json", R"({"object": {"name": "Last"}})");
  // Has to come after the parts, because each part written replaced the scene. Left as it was, the
  // scene would include only P40 and never come near the limit.
  Write("scenes/Game.json", R"({"objects": [{"include": "P0"}]})");
  std::vector<std::string> problems = Problems();
  ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "no problem reported" : problems[0]);
  EXPECT_NE(problems[0].find("scenes/parts/P31.json: \"include\": parts included inside each other deeper than 32"),
            std::string::npos)
      << problems[0];
}

// In a scene a path starts with the name of a root, unlike in a template, where the root is left
// out. The camera refers to Canvas, which stands later in the file, and to a child that is
// inactive, so neither order nor being switched off may stop a reference from resolving.
TEST_F(ContentTest, SceneReferencesResolveAcrossRootsByName) {
  Write("scenes/Game.json", R"({"objects": [
    {"name": "Main Camera", "components": [{"type": "Everything", "target": "Canvas/HUD", "spinner": "Canvas"}]},
    {"name": "Canvas", "components": [{"type": "Spinner"}], "children": [{"name": "HUD", "active": false}]}]})");
  ContentLibrary library(dir.path(), ComponentRegistry::Instance(), assets);
  World world;
  auto roots = world.LoadScene(*library.Scene("Game"));
  ASSERT_EQ(roots.size(), 2u);
  // Roots come back in the order of the file, so the first is the camera that holds the
  // references.
  auto* e = roots[0]->GetComponent<Everything>();
  EXPECT_EQ(e->target.Get(), world.Find("Canvas/HUD"));
  EXPECT_FALSE(e->target->activeSelf());
}

// The part refers to its own child as "Canvas/HUD/Score", a path from the scene's root although
// the part's file begins at HUD. It can resolve only once the part has been put in its place under
// Canvas.
TEST_F(ContentTest, AnIncludedPartIsReadAsIfWrittenInTheScene) {
  Write("scenes/parts/HUD.json", R"({"object": {"name": "HUD", "active": false, "children": [{"name": "Score"}],
    "components": [{"type": "Everything", "target": "Canvas/HUD/Score"}]}})");
  // Replaces the scene that Write made for the part, this time with "active" given beside the
  // include, to set it against the part's own false.
  Write("scenes/Game.json", R"({"objects": [{"name": "Canvas", "children": [{"include": "HUD", "active": true}]}]})");
  ContentLibrary library(dir.path(), ComponentRegistry::Instance(), assets);
  World world;
  world.LoadScene(*library.Scene("Game"));
  GameObject* hud = world.Find("Canvas/HUD");
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->activeSelf()) << "the scene's \"active\" wins over the part's";
  EXPECT_EQ(hud->GetComponent<Everything>()->target.Get(), world.Find("Canvas/HUD/Score"));
  EXPECT_EQ(library.Scene("parts"), nullptr) << "the parts folder is not a scene";
}

// Objects wake in file order, so Managers standing before Cam meets the need. The table of bad
// cases has the same two the other way round and gets a problem. The inactive user must add none
// of its own.
TEST_F(ContentTest, AManagerThatWakesFirstServesItsUsersAndAnInactiveUserWakesLater) {
  Write("scenes/Game.json", R"({"objects": [
    {"name": "Managers", "components": [{"type": "Manager"}]},
    {"name": "Cam", "components": [{"type": "User"}]},
    {"name": "Panel", "active": false, "components": [{"type": "User"}]}]})");
  EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// The scene's Screens can create Run, and Run can create Ball, whose Body needs a Manager. The
// check has to follow "spawn" fields from the scene through one template into the next to find
// this.
TEST_F(ContentTest, ATemplateTheSceneCreatesTwoStepsAwayIsHeldToTheScenesManagers) {
  Write("templates/Run.json", R"({"object": {"name": "Run", "components": [{"type": "Everything", "spawn": "Ball"}]}})");
  Write("templates/Ball.json", R"({"object": {"name": "Ball", "children": [{"name": "Body", "components": [{"type": "User"}]}]}})");
  Write("templates/Lonely.json", R"({"object": {"name": "Lonely", "components": [{"type": "User"}]}})");
  Write("scenes/Game.json", R"({"objects": [{"name": "Screens", "components": [{"type": "Everything", "spawn": "Run"}]}]})");
  // Comparing the whole list also proves that Lonely, which has the same need but is not spawned
  // by anything, adds no line.
  EXPECT_EQ(Problems(), std::vector<std::string>{
      "templates/Ball.json: Ball/Body: component User: needs a Manager on an object active at the start of "
      "scenes/Game.json, which can create this template"})
      << "a template no scene creates is held to none";

  // Only the scene changes. A Manager active at its start is enough to satisfy the need found two
  // templates away.
  Write("scenes/Game.json", R"({"objects": [{"name": "Managers", "components": [{"type": "Manager"}]},
    {"name": "Screens", "components": [{"type": "Everything", "spawn": "Run"}]}]})");
  EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// Three components need the Manager: two on Cam and one in the Ball template that Cam can create.
// The first is named and the other two become "2 more", so the count takes in users on the same
// object and those in templates.
TEST_F(ContentTest, OneMissingManagerIsOneLineForAllItsUsers) {
  Write("templates/Ball.json", R"({"object": {"name": "Ball", "components": [{"type": "User"}]}})");
  Write("scenes/Game.json", R"({"objects": [{"name": "Cam", "components": [{"type": "User"}, {"type": "User"},
    {"type": "Everything", "spawn": "Ball"}]}]})");
  EXPECT_EQ(Problems(), std::vector<std::string>{
      "scenes/Game.json: Cam: component User: needs a Manager on an object active at the start of the scene "
      "(and 2 more components need it)"});
}

}  // namespace
