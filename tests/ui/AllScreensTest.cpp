// Every registered scene, screen, popup and widget, built headless over the
// sample record at four screen sizes: each member it bound is set and each
// member it requires is bound, each shown member and every control lies on
// screen, every control is big enough to press, and no text is cut unmarked
// or drawn under the screen's least text size.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/RectMask.h"
#include "engine/render/DrawPass.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawnTexts.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/ScreenCatalog.h"
#include "support/Harness.h"
#include "support/ScreenWorld.h"
#include "ui/Palette.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ScreenHost.h"
#include "ui/ScreenRegistry.h"
#include "ui/UiArt.h"

namespace {

struct Aspect {
  const char* name;
  int width;
  int height;
};

constexpr Aspect kAspects[] = {
    {"16x9", 1280, 720}, {"4x3", 960, 720}, {"21x9", 1680, 720}, {"1024x768", 1024, 768}};

// The rectangle of an object in canvas units, and the screen's.
struct Placed {
  engine::Rect rect;
  engine::Rect screen;
};

Placed PlacedOf(const engine::GameObject& object) {
  engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
  float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1;
  engine::Rect world = object.transform().worldRect();
  return {{world.x / scale, world.y / scale, world.width / scale, world.height / scale},
          {0, 0, engine::Screen::width() / scale, engine::Screen::height() / scale}};
}

// The part of the object its scroll views' masks let through; false when none does, as for a
// pooled row scrolled out of sight.
bool ClipToMasks(const engine::GameObject& object, Placed& placed, bool& clipped) {
  clipped = false;
  for (const engine::GameObject* o = object.parent(); o; o = o->parent()) {
    if (!o->GetComponent<engine::RectMask>()) continue;
    Placed mask = PlacedOf(*o);
    engine::Rect& r = placed.rect;
    float x0 = std::max(r.x, mask.rect.x), y0 = std::max(r.y, mask.rect.y);
    float x1 = std::min(r.x + r.width, mask.rect.x + mask.rect.width);
    float y1 = std::min(r.y + r.height, mask.rect.y + mask.rect.height);
    if (x1 <= x0 || y1 <= y0) return false;
    if (x0 != r.x || y0 != r.y || x1 != r.x + r.width || y1 != r.y + r.height) clipped = true;
    r = {x0, y0, x1 - x0, y1 - y0};
  }
  return true;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Members drawn past the screen's edges on purpose: a backdrop as wide or as tall as the screen
// (a band, the ground, a glow over a card shown alone) need only reach onto it, and the sea's
// waves drift in from beyond the edges.
bool PassesTheEdges(const ScreenRegistry::Bound& member, const Placed& placed) {
  const engine::Rect& r = placed.rect;
  const engine::Rect& s = placed.screen;
  if (r.width >= s.width || r.height >= s.height)
    return r.x < s.x + s.width && s.x < r.x + r.width && r.y < s.y + s.height && s.y < r.y + r.height;
  return member.screen->name() == "NavalBattleField" && member.member.rfind("wave", 0) == 0;
}

std::string Describe(const engine::Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
         " x " + std::to_string(r.height) + ")";
}

class AllScreensTest : public ::testing::Test {
 protected:
  // One world for all cases: the sample record is made once.
  static void SetUpTestSuite() {
    harness = new test::Harness();
    test::ScreenWorld::Prepare();
    engine::SceneManager::Register("AllScreens", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("AllScreens");
    std::string error;
    started = ScreenHost::Start(true, error);
    startError = error;
  }
  static void TearDownTestSuite() {
    delete harness;
    harness = nullptr;
    Tabrel::QX::TableSetCache::Clear();
  }
  // Builds one entry at one aspect ratio and checks it.
  void Check(const ScreenRegistry::Entry& entry, const Aspect& aspect);

  static inline test::Harness* harness = nullptr;
  static inline bool started = false;
  static inline std::string startError;
};

void AllScreensTest::Check(const ScreenRegistry::Entry& entry, const Aspect& aspect) {
  engine::Screen::SetSize(aspect.width, aspect.height);
  harness->ClearLog();
  const std::string& screen = entry.name;

  ScreenRegistry::Opened opened = ScreenRegistry::Open(screen);
  ASSERT_TRUE(opened.ok) << opened.error;
  // First layout and a first draw, as a frame does.
  harness->Step(2);
  engine::NullRenderer renderer(aspect.width, aspect.height);
  engine::DrawnTexts::SetRecording(true);
  engine::DrawPass::DrawFrame(renderer);
  // No text loses characters unmarked: one that does not fit shrinks, then ends in "…". None is
  // drawn under the screen's least size: 12 pixels at 1280 x 720, 10 at 1024 x 768.
  const int least = engine::Text::MinimumPixelSize(aspect.width, aspect.height);
  for (const engine::DrawnTexts::Entry& text : engine::DrawnTexts::entries()) {
    EXPECT_NE(text.fit, engine::DrawnTexts::Fit::cut)
        << screen << ": \"" << text.text << "\" is cut in its box of " << text.w << " x " << text.h;
    EXPECT_GE(text.px, least) << screen << ": \"" << text.text << "\" is drawn at " << text.px
                              << " px, under " << least;
  }
  engine::DrawnTexts::SetRecording(false);

  for (const auto& line : harness->log())
    EXPECT_NE(line.level, engine::LogLevel::Error) << screen << " logged: " << line.text;

  // Every member the build bound is set and in what was opened, and so is every required one.
  for (const std::string& fault : ScreenRegistry::MemberFaults(entry, opened))
    ADD_FAILURE() << fault;
  // Each shown member lies on screen, unless scrolled out of its view or drawn past the edges
  // on purpose.
  for (const ScreenRegistry::Bound& member : ScreenRegistry::BoundMembers(opened.root)) {
    if (!member.object || !member.object->activeInHierarchy()) continue;  // hidden until its moment
    Placed placed = PlacedOf(*member.object);
    bool clipped = false;
    if (!ClipToMasks(*member.object, placed, clipped)) continue;
    if (PassesTheEdges(member, placed)) continue;
    EXPECT_TRUE(Inside(placed.rect, placed.screen))
        << screen << ": " << member.screen->name() << "." << member.member << " at "
        << Describe(placed.rect) << " is off the screen " << Describe(placed.screen);
  }

  std::vector<engine::Selectable*> controls;
  if (opened.root) {
    opened.root->GetComponentsInChildren<engine::Selectable>(controls);
  } else {
    for (engine::Scene* scene : engine::SceneManager::loadedScenes())
      for (engine::GameObject* top : scene->GetRootGameObjects())
        if (top != ScreenHost::managers())
          top->GetComponentsInChildren<engine::Selectable>(controls);
  }
  for (engine::Selectable* control : controls) {
    const engine::GameObject& object = *control->gameObject();
    Placed placed = PlacedOf(object);
    bool clipped = false;
    if (!ClipToMasks(object, placed, clipped)) continue;  // scrolled out of its view
    EXPECT_TRUE(Inside(placed.rect, placed.screen))
        << screen << ": control " << object.name() << " at " << Describe(placed.rect)
        << " is off the screen " << Describe(placed.screen);
    if (clipped) continue;  // partly scrolled out: pressed where it shows
    EXPECT_GE(std::min(placed.rect.width, placed.rect.height), Palette::kMinPressSize - 0.5f)
        << screen << ": control " << object.name() << " is too small to press "
        << Describe(placed.rect);
  }
}

TEST_F(AllScreensTest, EveryScreenAtEveryAspectHasItsMembersAndPressableControlsOnScreen) {
  ASSERT_TRUE(started) << startError;
  ASSERT_FALSE(ScreenRegistry::Entries().empty());
  for (const ScreenRegistry::Entry& entry : ScreenRegistry::Entries()) {
    for (const Aspect& aspect : kAspects) {
      SCOPED_TRACE(entry.name + " at " + aspect.name);
      Check(entry, aspect);
      // A fresh scene for the next one; the managers stay.
      engine::Screen::SetSize(1280, 720);
      engine::SceneManager::LoadScene("AllScreens");
      harness->Step();
    }
  }
}

}  // namespace
