// Every registered scene, screen, popup and widget, built headless over the
// sample record at four screen sizes: each member it bound is set and each
// member it requires is bound, each shown member and every control lies on
// screen, every control is big enough to press, a part shown alone has a size of its own and
// something drawn on it, no face is the plain stand-in figure, and no text is cut unmarked or
// drawn under the screen's least text size.
// Opened in English none shows Korean but what players wrote; opened in Korean none shows the
// English of a text the table has in Korean. No label keeps a sign-and-unit placeholder or an
// unfilled slot, and no part opened alone shows a dash for a value.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/SampleRecord.h"
#include "base/Utf8.h"
#include "data/Database/StringData.h"
#include "data/TableDataManager.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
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

// The plain figure's sprites ("silhouette_{attribute}").
constexpr std::string_view kPlainFigure = "silhouette_";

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

// The pixels an object covers in the renderer's frame (y down), as the draw pass maps it.
engine::Rect PixelRect(const engine::GameObject& object, int screenHeight) {
  engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
  engine::Rect world = object.transform().worldRect();
  engine::Vec2 a = canvas->WorldToScreen({world.x, world.y, 0});
  engine::Vec2 b = canvas->WorldToScreen({world.x + world.width, world.y + world.height, 0});
  return {a.x, screenHeight - b.y, b.x - a.x, b.y - a.y};
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
         b.y < a.y + a.height;
}

// A part opened alone is drawn at its own size, not over the whole window, and something of its
// own shows there: more than one thing drawn over its box besides the flat mat it stands on and
// the window's backdrop.
void CheckPartAlone(const std::string& screen, const engine::GameObject& root,
                    const engine::NullRenderer& renderer) {
  Placed placed = PlacedOf(root);
  EXPECT_TRUE(placed.rect.width < placed.screen.width && placed.rect.height < placed.screen.height)
      << screen << ": the part opened alone spans the window " << Describe(placed.rect);
  engine::Rect box = PixelRect(root, renderer.height());
  int drawn = 0;
  for (const engine::NullRenderer::Command& command : renderer.commands()) {
    bool flat = command.kind != engine::NullRenderer::Command::Kind::Text && command.sprite.empty();
    // The window's backdrop and the mat reach well past the part on every side.
    bool plain = flat && command.bounds.width >= box.width + 24 &&
                 command.bounds.height >= box.height + 24;
    engine::Rect bounds = command.bounds;  // a text run is noted by its first point and height
    bounds.width = std::max(bounds.width, 1.0f);
    bounds.height = std::max(bounds.height, 1.0f);
    if (command.color.a > 0 && !plain && Overlaps(bounds, box)) ++drawn;
  }
  EXPECT_GE(drawn, 2) << screen << ": the part opened alone shows nothing in "
                      << Describe(placed.rect);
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
  // Every face drawn has a figure of its own: the plain stand-in soldier is for missing data,
  // which no screen opened over the sample record has.
  for (const engine::NullRenderer::Command& command : renderer.commands())
    EXPECT_NE(command.sprite.rfind(kPlainFigure, 0), 0u)
        << screen << ": a face shows the plain figure \"" << command.sprite << "\"";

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

  if (entry.kind == ScreenRegistry::Kind::Widget && opened.root)
    CheckPartAlone(screen, *opened.root, renderer);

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

bool HasHangul(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    char32_t cp = base::Utf8::Next(text, pos);
    if (cp >= 0xAC00 && cp <= 0xD7A3) return true;
  }
  return false;
}

// Korean, Japanese or Chinese script: Hangul, kana or a Han character.
bool HasEastAsianScript(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    char32_t cp = base::Utf8::Next(text, pos);
    if ((cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x3040 && cp <= 0x30FF) ||
        (cp >= 0x4E00 && cp <= 0x9FFF))
      return true;
  }
  return false;
}

// The language picker names each language in its own script.
bool IsLanguageName(const std::string& text) {
  return text == "한국어" || text == "日本語" || text == "简体中文" || text == "繁體中文";
}

// The literal pieces of a table text between its "{0}", "{1}" ... places.
std::vector<std::string> TemplatePieces(const std::string& text) {
  std::vector<std::string> pieces(1);
  for (size_t i = 0; i < text.size(); ++i) {
    size_t close = text.find('}', i);
    if (text[i] == '{' && close != std::string::npos && close > i + 1 &&
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                    text.begin() + static_cast<std::ptrdiff_t>(close),
                    [](char c) { return c >= '0' && c <= '9'; })) {
      pieces.emplace_back();
      i = close;
    } else {
      pieces.back() += text[i];
    }
  }
  return pieces;
}

// Whether a drawn text is a table text's template filled in: its pieces in order, the first at
// the start and the last at the end, with something in every place.
bool FillsTemplate(const std::string& text, const std::vector<std::string>& pieces) {
  const std::string& first = pieces.front();
  const std::string& last = pieces.back();
  if (text.size() < first.size() + last.size() + pieces.size() - 1) return false;
  if (text.compare(0, first.size(), first) != 0 ||
      text.compare(text.size() - last.size(), last.size(), last) != 0)
    return false;
  size_t pos = first.size() + 1;
  const size_t end = text.size() - last.size();
  for (size_t k = 1; k + 1 < pieces.size(); ++k) {
    size_t found = text.find(pieces[k], pos);
    if (found == std::string::npos || found + pieces[k].size() >= end + 1) return false;
    pos = found + pieces[k].size() + 1;
  }
  return pos <= end + 1;
}

int LetterCount(const std::vector<std::string>& pieces) {
  int letters = 0;
  for (const std::string& piece : pieces)
    for (char c : piece)
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) ++letters;
  return letters;
}

// The system's own fixed texts, shown the same in every language.
bool IsFixedText(const std::string& text) {
  return text == "MAX" || text.rfind("Rank ", 0) == 0 || text.rfind("STAGE ", 0) == 0 ||
         text.rfind("User ID :", 0) == 0;
}

std::vector<engine::Text*> AllTexts() {
  std::vector<engine::Text*> texts;
  for (engine::Scene* scene : engine::SceneManager::loadedScenes())
    for (engine::GameObject* top : scene->GetRootGameObjects())
      top->GetComponentsInChildren<engine::Text>(texts, true);
  return texts;
}

// Every text shown on the registered screens, each opened alone at 1280x720 in a language, but
// what players wrote (names, chat, mail), which shows as written in every language.
std::vector<std::pair<std::string, std::string>> ShownTexts(test::Harness& harness,
                                                            E_Language language) {
  TableDataManager* tables = TableDataManager::Instance();
  E_Language before = tables->languageType;
  tables->languageType = language;
  std::vector<std::pair<std::string, std::string>> shown;
  for (const ScreenRegistry::Entry& entry : ScreenRegistry::Entries()) {
    engine::Screen::SetSize(1280, 720);
    // Texts that outlive a scene were made by an earlier screen, in its language.
    std::vector<engine::Text*> earlier = AllTexts();
    std::set<engine::Text*> existing(earlier.begin(), earlier.end());
    ScreenRegistry::Opened opened = ScreenRegistry::Open(entry.name);
    EXPECT_TRUE(opened.ok) << opened.error;
    harness.Step(2);
    for (engine::Text* text : AllTexts())
      if (!existing.count(text) && text->gameObject()->activeInHierarchy() &&
          !text->playerWritten())
        shown.emplace_back(entry.name + ": " + text->gameObject()->name(), text->text());
    engine::SceneManager::LoadScene("AllScreens");
    harness.Step();
  }
  tables->languageType = before;
  return shown;
}

TEST_F(AllScreensTest, InEnglishNoScreenShowsKoreanButWhatPlayersWrote) {
  ASSERT_TRUE(started) << startError;
  for (const auto& [where, text] : ShownTexts(*harness, E_Language::en))
    // The language picker names each language in its own script.
    if (HasHangul(text) && !IsLanguageName(text))
      ADD_FAILURE() << where << " shows \"" << text << "\" in English";
}

// A label left with its sign and unit in brackets, as "Health coefficient (* %)", or with a
// text table slot not filled in.
bool HasPlaceholder(const std::string& text) {
  static const std::regex kPlaceholder(R"(\([*+-] [%-]?\)|\{[0-9]+\})");
  return std::regex_search(text, kPlaceholder);
}

TEST_F(AllScreensTest, NoScreenShowsAPlaceholderNorAPartAloneADashForAValue) {
  ASSERT_TRUE(started) << startError;
  for (const auto& [where, text] : ShownTexts(*harness, E_Language::en)) {
    EXPECT_FALSE(HasPlaceholder(text)) << where << " shows \"" << text << "\"";
    // A part opened alone is filled from the sample record or its table's first row.
    const ScreenRegistry::Entry* entry = ScreenRegistry::Find(where.substr(0, where.find(": ")));
    if (entry && entry->kind == ScreenRegistry::Kind::Widget) {
      EXPECT_NE(text, "-") << where << " shows a dash for a value";
    }
  }
}

TEST_F(AllScreensTest, InKoreanNoLabelIsTheEnglishOfATableText) {
  ASSERT_TRUE(started) << startError;
  // Neither a table text's English nor its English filled in ("Battle time: 20s").
  std::set<std::string> english;
  std::vector<std::vector<std::string>> templates;
  for (const auto& row : Database::StringData::StringDataList) {
    if (row->ko == row->en) continue;
    std::vector<std::string> pieces = TemplatePieces(row->en);
    if (pieces.size() == 1)
      english.insert(row->en);
    else if (LetterCount(pieces) >= 2)
      templates.push_back(std::move(pieces));
  }
  for (const auto& [where, text] : ShownTexts(*harness, E_Language::ko)) {
    if (IsFixedText(text)) continue;
    bool filled = std::any_of(templates.begin(), templates.end(), [&](const auto& pieces) {
      return FillsTemplate(text, pieces);
    });
    if (english.count(text) || filled)
      ADD_FAILURE() << where << " shows \"" << text << "\" in Korean";
  }
}

// The demo data translates no text into Japanese or Chinese: those columns repeat the English,
// so every screen reads as English throughout rather than mixing in the few texts translated.
TEST_F(AllScreensTest, InJapaneseAndChineseEveryScreenReadsAsEnglish) {
  ASSERT_TRUE(started) << startError;
  for (E_Language language : {E_Language::ja, E_Language::zhcn, E_Language::zhtw})
    for (const auto& [where, text] : ShownTexts(*harness, language))
      if (HasEastAsianScript(text) && !IsLanguageName(text))
        ADD_FAILURE() << where << " shows \"" << text << "\" in language "
                      << static_cast<int>(language);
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
