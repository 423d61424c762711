/*
 * Exercises the registry of screens from adding an entry to opening it and judging its members. An
 * entry's build function runs inside Open. A widget is built on a canvas and laid on a mat, while
 * a scene is loaded through SceneManager. The small components below serve as parts whose size and
 * bindings each test controls, partly through static fields that must be set before Open or Make.
 * The harness empties the registry between tests, so names may be used again from one test to the
 * next.
 */
#include "ui/ScreenRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rect.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "player/SceneCommands.h"
#include "screens/ScreenCatalog.h"
#include "screens/ScreenCommands.h"
#include "support/Harness.h"
#include "ui/ScreenBuilder.h"

namespace {

// A widget with one bound member, used both as an entry of its own and as a part nested in
// NameCard.
class NameTag : public engine::Component {
 public:
  engine::Text* textName = nullptr;
  void Build(ScreenBuilder& ui) {
    ui.Root().At(UiAlign::Center).Size(200, 60);
    ui.Label("Name", "관우").Fill().Bind("textName", textName);
  }
};

// A card with a name tag built inside it, and a seal it notes from outside its own tree.
class NameCard : public engine::Component {
 public:
  // Static because Build runs inside Make, before a test could reach the instance. Set it before
  // building, and put it back to null afterwards, since it outlives the test's world.
  static inline engine::GameObject* seal = nullptr;
  engine::GameObject* goFrame = nullptr;
  void Build(ScreenBuilder& ui) {
    ui.Root().At(UiAlign::Center).Size(240, 320);
    ui.Image("Frame").Fill().Bind("goFrame", goFrame);
    // The nested tag keeps its own bindings under the name "Tag", so textName belongs to it and
    // not to the card.
    ui.Widget<NameTag>("Tag");
    // NoteBinding records a member name for an object without a field behind it. With a null seal
    // nothing is noted and the card has one binding of its own.
    if (seal) ui.NoteBinding("goSeal", seal);
  }
};

// The last field lists the members that must be bound once the entry is open.
ScreenRegistry::Entry NameTagEntry() {
  return {"NameTag",
          ScreenRegistry::Kind::Widget,
          [](engine::GameObject* canvas) {
            return ScreenBuilder::Make<NameTag>(canvas, "NameTag")->gameObject();
          },
          {"textName"}};
}

// A plate whose root is placed as the case says, for the opening of a part alone.
class Plate : public engine::Component {
 public:
  // Build takes no arguments from a test, so the placement is handed over here. It must be set
  // before any Plate is made, because calling an empty std::function throws.
  static inline std::function<void(ScreenBuilder&)> place;
  void Build(ScreenBuilder& ui) {
    place(ui);
    ui.Image("Face").Fill();
  }
};

// Gives the rect relative to the lower left corner of the direct parent, so the object must have
// one. For an opened part that parent is the canvas.
engine::Rect RectOnCanvas(const engine::GameObject& object) {
  engine::Rect world = object.transform().worldRect();
  engine::Rect canvas = object.parent()->transform().worldRect();
  return {world.x - canvas.x, world.y - canvas.y, world.width, world.height};
}

class ScreenRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Screen::SetSize(1280, 720); }
  // Starts and leaves an empty registry.
  test::Harness harness;
};

TEST_F(ScreenRegistryTest, KeepsEntriesInOrderAndRefusesBadOnes) {
  EXPECT_TRUE(ScreenRegistry::Add(NameTagEntry()));
  EXPECT_TRUE(ScreenRegistry::Add(
      {"Intro_v1", ScreenRegistry::Kind::Scene, [](engine::GameObject*) { return nullptr; }, {}}));
  // A name already taken, an empty name and a null build function are each refused.
  EXPECT_FALSE(ScreenRegistry::Add(NameTagEntry()));
  EXPECT_FALSE(ScreenRegistry::Add(
      {"", ScreenRegistry::Kind::Widget, [](engine::GameObject*) { return nullptr; }, {}}));
  EXPECT_FALSE(ScreenRegistry::Add({"NoBuild", ScreenRegistry::Kind::Widget, nullptr, {}}));
  // Refused entries leave no trace, and the order is that of adding, not of the alphabet.
  EXPECT_EQ(ScreenRegistry::Names(), (std::vector<std::string>{"NameTag", "Intro_v1"}));
  EXPECT_TRUE(harness.LogContains("\"NameTag\" is registered twice"));
  ASSERT_NE(ScreenRegistry::Find("Intro_v1"), nullptr);
  EXPECT_EQ(ScreenRegistry::Find("Intro_v1")->kind, ScreenRegistry::Kind::Scene);
}

TEST_F(ScreenRegistryTest, APartOpenedAloneIsDrawnAtItsOwnSizeInTheMiddleOfAMat) {
  struct Case {
    const char* name;
    std::function<void(ScreenBuilder&)> place;
    float width, height;  // as drawn
  };
  // The mat reaches 24 past the part on each side and its frame 2 more, so a 1280 wide window
  // leaves 1280 - 2 * 26 = 1228 for the part. The 2560 wide case is scaled by 1228 / 2560, about
  // 0.48, which brings its height of 100 to about 48.
  const Case cases[] = {
      {"stretched over its holder", [](ScreenBuilder& ui) { ui.Root().Size(300, 100); }, 300, 100},
      {"pinned to the left edge", [](ScreenBuilder& ui) { ui.Root().At(UiAlign::Left, 24, 0).Size(200, 80); },
       200, 80},
      // Scaled as one to fit inside the window with its mat and frame (26 on each side).
      {"wider than the window", [](ScreenBuilder& ui) { ui.Root().At(UiAlign::Center).Size(2560, 100); },
       1228, 100 * 1228.0f / 2560},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plate::place = c.place;
    // The registry is not cleared between cases and refuses a name it already holds, so each case
    // needs its own.
    const std::string name = std::string("Plate ") + c.name;
    ScreenRegistry::Add({name, ScreenRegistry::Kind::Widget, [](engine::GameObject* canvas) {
                           return ScreenBuilder::Make<Plate>(canvas, "Plate")->gameObject();
                         }});
    // Only lines logged by this Open should count in the error check at the end of the case.
    harness.ClearLog();
    ScreenRegistry::Opened opened = ScreenRegistry::Open(name);
    ASSERT_TRUE(opened.ok) << opened.error;
    engine::Rect drawn = RectOnCanvas(*opened.root);
    EXPECT_NEAR(drawn.width, c.width, 0.5f);
    EXPECT_NEAR(drawn.height, c.height, 0.5f);
    // The centre is checked for every case, so a part pinned to the left edge must still be moved
    // to the middle.
    EXPECT_NEAR(drawn.x + drawn.width / 2, 640, 0.5f);
    EXPECT_NEAR(drawn.y + drawn.height / 2, 360, 0.5f);
    // The mat is a sibling of the part, found by name under their common parent.
    engine::GameObject* mat = opened.root->parent()->transform().Find("Part Mat")->gameObject();
    engine::Rect under = RectOnCanvas(*mat);
    // The margin is not scaled with the part: the widest case gives 1228 + 48 = 1276, still inside
    // the window.
    EXPECT_NEAR(under.width, c.width + 48, 0.5f);
    EXPECT_NEAR(under.height, c.height + 48, 0.5f);
    for (const auto& line : harness.log()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
}

TEST_F(ScreenRegistryTest, APartTooSmallToReadAloneIsDrawnLargerByItsZoom) {
  struct Case {
    const char* name;
    float zoom;
    float width, height;  // as drawn
  };
  // A zoom of 10 would make the 200 wide plate 2000 wide. It is held to 1228, a factor of 6.14, so
  // the height becomes about 491. The zoom only enlarges, so 0.5 changes nothing.
  const Case cases[] = {
      {"twice its size", 2, 400, 160},
      // Never past what fits the window with its mat and frame (26 on each side).
      {"a zoom the window cannot hold", 10, 1228, 80 * 1228.0f / 200},
      {"a zoom under one leaves it at its own size", 0.5f, 200, 80},
  };
  // One placement serves all cases, so only the zoom differs between them.
  Plate::place = [](ScreenBuilder& ui) { ui.Root().At(UiAlign::Center).Size(200, 80); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = std::string("Plate ") + c.name;
    ScreenRegistry::Add({name, ScreenRegistry::Kind::Widget,
                         [](engine::GameObject* canvas) {
                           return ScreenBuilder::Make<Plate>(canvas, "Plate")->gameObject();
                         },
                         {},
                         c.zoom});
    ScreenRegistry::Opened opened = ScreenRegistry::Open(name);
    ASSERT_TRUE(opened.ok) << opened.error;
    engine::Rect drawn = RectOnCanvas(*opened.root);
    EXPECT_NEAR(drawn.width, c.width, 0.5f);
    EXPECT_NEAR(drawn.height, c.height, 0.5f);
    engine::GameObject* mat = opened.root->parent()->transform().Find("Part Mat")->gameObject();
    // The margin stays 24 a side whatever the zoom: the doubled plate of 400 lies on a mat of 448.
    EXPECT_NEAR(RectOnCanvas(*mat).width, c.width + 48, 0.5f);
  }
}

TEST_F(ScreenRegistryTest, APartWithoutASizeOfItsOwnIsReportedWhenOpenedAlone) {
  // The root is left just as Make creates it, with neither alignment nor size set by the part.
  Plate::place = [](ScreenBuilder&) {};
  ScreenRegistry::Add({"Plate", ScreenRegistry::Kind::Widget, [](engine::GameObject* canvas) {
                         return ScreenBuilder::Make<Plate>(canvas, "Plate")->gameObject();
                       }});
  harness.ClearLog();
  // Opening still succeeds. The missing size is only reported in the log, which is why the test
  // reads the lines.
  ASSERT_TRUE(ScreenRegistry::Open("Plate").ok);
  bool reported = false;
  // Level and text must match on the same line, so the words in a mere warning would not do.
  for (const auto& line : harness.log())
    reported = reported || (line.level == engine::LogLevel::Error &&
                            line.text.find("no size of its own") != std::string::npos);
  EXPECT_TRUE(reported);
}

TEST_F(ScreenRegistryTest, OpensAnEntryAndFindsItsMembers) {
  ScreenRegistry::Add(NameTagEntry());
  ScreenRegistry::Opened opened = ScreenRegistry::Open("NameTag");
  ASSERT_TRUE(opened.ok) << opened.error;
  engine::GameObject* name = ScreenRegistry::FindMember(opened.root, "textName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->GetComponent<engine::Text>()->text(), "관우");
  // Without a root every loaded scene is searched.
  EXPECT_EQ(ScreenRegistry::FindMember(nullptr, "textName"), name);
  // A name nothing bound gives null and no failure.
  EXPECT_EQ(ScreenRegistry::FindMember(opened.root, "textOther"), nullptr);
}

TEST_F(ScreenRegistryTest, KnowsTheMembersItsScreenAndThePartsInsideItBound) {
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("Canvas");
  engine::GameObject* card = ScreenBuilder::Make<NameCard>(canvas, "NameCard")->gameObject();
  // The card's own members come first, then those of the parts inside it. The seal is null here,
  // so two bindings are expected and not three.
  std::vector<ScreenRegistry::Bound> bound = ScreenRegistry::BoundMembers(card);
  ASSERT_EQ(bound.size(), 2u);
  EXPECT_EQ(bound[0].screen, card);
  EXPECT_EQ(bound[0].member, "goFrame");
  EXPECT_EQ(bound[0].object, card->FindChild("Frame"));
  EXPECT_EQ(bound[1].screen->name(), "Tag");
  EXPECT_EQ(bound[1].member, "textName");
  ASSERT_NE(bound[1].object, nullptr);
  EXPECT_EQ(bound[1].object->GetComponent<engine::Text>()->text(), "관우");
  // Without a root, every loaded scene's.
  EXPECT_EQ(ScreenRegistry::BoundMembers(nullptr).size(), 2u);
}

// What the test over all screens reports for an entry, case by case.
TEST_F(ScreenRegistryTest, SaysWhichMembersAreUnsetMisplacedOrMissing) {
  // Each case breaks at most one thing, and the fault list is compared whole, so an extra message
  // fails it as surely as a missing one.
  struct Case {
    const char* what;
    std::vector<std::string> required;
    bool sealOutside;
    bool destroyName;
    std::vector<std::string> faults;
  };
  // A required member may be bound by a nested part: textName is bound by the tag, not the card,
  // and still counts. In the last case only goBadge is therefore reported.
  const Case cases[] = {
      {"sound", {"textName"}, false, false, {}},
      {"a member destroyed after its binding", {}, false, true,
       {"NameCard: Tag.textName is not set"}},
      {"a member outside what was opened", {}, true, false,
       {"NameCard: NameCard.goSeal lies outside what was opened"}},
      {"a required member nothing bound", {"textName", "goBadge"}, false, false,
       {"NameCard.goBadge is required but not bound"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases use the same entry name, which would be refused a second time.
    ScreenRegistry::Clear();
    // The seal is created without a parent, so it does not lie under the card. It has to exist
    // before Open, because Build reads it there.
    NameCard::seal = c.sealOutside ? engine::GameObject::Create("Seal") : nullptr;
    ScreenRegistry::Entry entry{"NameCard", ScreenRegistry::Kind::Widget,
                                [](engine::GameObject* canvas) {
                                  return ScreenBuilder::Make<NameCard>(canvas, "NameCard")
                                      ->gameObject();
                                },
                                c.required};
    ASSERT_TRUE(ScreenRegistry::Add(entry));
    ScreenRegistry::Opened opened = ScreenRegistry::Open("NameCard");
    ASSERT_TRUE(opened.ok) << opened.error;
    if (c.destroyName) {
      // The binding was made properly and only its object goes away. The frame stepped afterwards
      // lets the destruction take effect before the members are judged.
      engine::GameObject::Destroy(ScreenRegistry::FindMember(opened.root, "textName"));
      harness.Step();
    }
    EXPECT_EQ(ScreenRegistry::MemberFaults(entry, opened), c.faults);
  }
  // The seal belongs to a world that ends with this test, and a later NameCard would otherwise
  // note a dangling pointer.
  NameCard::seal = nullptr;
}

// A scene's members may lie on any of its roots, as a scene's dialogs sit on their own canvas.
TEST_F(ScreenRegistryTest, ASceneMemberMayLieOnAnotherRootOfTheScene) {
  // The scene gets two roots, the seal and the canvas. The seal comes first because the card's
  // Build picks it up.
  engine::SceneManager::Register("Cards", [](engine::Scene&) {
    NameCard::seal = engine::GameObject::Create("Seal");
    ScreenBuilder::Make<NameCard>(ScreenBuilder::CreateCanvas("Canvas"), "NameCard");
  });
  // A scene's build function loads the scene and returns null, as no single object stands for it.
  ScreenRegistry::Entry scene{"Cards", ScreenRegistry::Kind::Scene,
                              [](engine::GameObject*) -> engine::GameObject* {
                                engine::SceneManager::LoadScene("Cards");
                                return nullptr;
                              },
                              {"goSeal"}};
  ASSERT_TRUE(ScreenRegistry::Add(scene));
  ScreenRegistry::Opened opened = ScreenRegistry::Open("Cards");
  ASSERT_TRUE(opened.ok) << opened.error;
  // The same seal counts as a fault when the card is opened as a widget. For a scene, lying on
  // another root is allowed.
  EXPECT_EQ(ScreenRegistry::MemberFaults(scene, opened), std::vector<std::string>{});
  NameCard::seal = nullptr;
}

TEST_F(ScreenRegistryTest, OpeningAnUnknownNameSaysSo) {
  ScreenRegistry::Opened opened = ScreenRegistry::Open("Popup_Nothing");
  EXPECT_FALSE(opened.ok);
  // The error must carry the name asked for, so that a mistyped one can be recognised.
  EXPECT_NE(opened.error.find("Popup_Nothing"), std::string::npos);
}

TEST_F(ScreenRegistryTest, OpeningASceneLoadsIt) {
  engine::SceneManager::Register("Tiny", [](engine::Scene&) { engine::GameObject::Create("X"); });
  ScreenRegistry::Add({"Tiny",
                       ScreenRegistry::Kind::Scene,
                       [](engine::GameObject*) {
                         engine::SceneManager::LoadScene("Tiny");
                         return nullptr;
                       },
                       {}});
  ScreenRegistry::Opened opened = ScreenRegistry::Open("Tiny");
  EXPECT_TRUE(opened.ok);
  // No frame is stepped before this check, so the scene must already be active when Open returns.
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Tiny");
}

// The catalog fills only an empty registry, and a reset takes the scene commands installed
// beside it: each world starts empty, without the commands of the one before.
TEST(ScreenRegistryWorldTest, EachTestWorldStartsEmptySoTheCatalogFillsItAgain) {
  {
    // The inner block ends the first harness before the second one starts, so the two worlds never
    // overlap.
    test::Harness first;
    ScreenCatalog::RegisterAll();
    ASSERT_NE(ScreenRegistry::Find("Popup_AfkReward"), nullptr);
    ScreenCommands::Install();
    ASSERT_TRUE(SceneCommands::IsInstalled(SceneCommands::Command::openers));
  }
  test::Harness second;
  // The test clears nothing itself, so an empty registry here is the work of the harness.
  EXPECT_TRUE(ScreenRegistry::Entries().empty());
  EXPECT_FALSE(SceneCommands::IsInstalled(SceneCommands::Command::openers));
  EXPECT_FALSE(SceneCommands::IsInstalled(SceneCommands::Command::refreshes));
  ScreenCatalog::RegisterAll();
  EXPECT_NE(ScreenRegistry::Find("Popup_AfkReward"), nullptr);
}

}  // namespace
