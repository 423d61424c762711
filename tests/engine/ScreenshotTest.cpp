/*
 * Renders scenes without a window and inspects the resulting pixels. One test draws a panel with
 * text and filled images through a UI camera and samples the saved PNG, one resizes the display
 * and checks that a stretched canvas child follows, and one draws thousands of different strings
 * to check that the text cache stays limited. The helpers turn object rectangles into image
 * coordinates and compare colours with some tolerance.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kPanel{0.12f, 0.16f, 0.26f, 1};
constexpr Color kBar{0.95f, 0.55f, 0.15f, 1};

GameObject* UiChild(const char* name, GameObject* parent, Vec2 position, Vec2 size) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform().SetAnchoredPosition(position);
  object->transform().SetSizeDelta(size);
  return object;
}

// Reads one pixel of a 32-bit surface as bytes.
SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
  // Rows are pitch bytes apart, which can be more than four times the width.
  auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
  Uint32 value = reinterpret_cast<Uint32*>(row)[x];
  SDL_Color c;
  SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

// Each channel may differ by the tolerance and alpha is ignored. For example, the red 0.95 of kBar
// becomes byte 242, so 230 to 254 pass.
bool Near(SDL_Color c, Color expected, int tolerance = 12) {
  auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  return std::abs(c.r - byte(expected.r)) <= tolerance &&
         std::abs(c.g - byte(expected.g)) <= tolerance &&
         std::abs(c.b - byte(expected.b)) <= tolerance;
}

// Output pixel rectangle of a UI object drawn through the canvas camera.
SDL_Rect PixelRectOf(const GameObject& object, const engine::Canvas& canvas, int height) {
  engine::Rect world = object.transform().worldRect();
  Vec2 a = canvas.WorldToScreen({world.x, world.y, 0});
  Vec2 b = canvas.WorldToScreen({world.x + world.width, world.y + world.height, 0});
  // Canvas screen coordinates grow upwards and surface rows grow downwards, so the top row comes
  // from the upper corner b. With a height of 720 and b.y at 560, the rectangle starts at row 160.
  return {static_cast<int>(a.x), height - static_cast<int>(b.y), static_cast<int>(b.x - a.x),
          static_cast<int>(b.y - a.y)};
}

TEST(ScreenshotTest, PanelKoreanTextAndFilledImageRenderHeadless) {
  test::Harness harness;
  ASSERT_TRUE(engine::FontLibrary::available()) << "no font found through fontconfig";
  engine::Display display;
  std::string error;
  engine::Display::Settings settings;
  settings.headless = true;
  settings.maxFramesPerSecond = 0;
  ASSERT_TRUE(display.Open(settings, error)) << error;
  ASSERT_TRUE(display.offscreen());

  engine::Canvas* canvas = nullptr;
  GameObject* title = nullptr;
  GameObject* bar = nullptr;
  // The builder stores the canvas, title and bar in outer variables, because their rectangles are
  // needed after the frame is drawn.
  harness.BuildScene("Screenshot", [&](engine::Scene&) {
    GameObject* world = GameObject::Create("MainCamera");
    world->AddComponent<engine::Camera>()->SetOrthographicSize(5);
    GameObject* uiCameraObject = GameObject::Create("UICamera");
    // The UI camera stands far from the hero at x = -5.5, which keeps the canvas and the world
    // sprites apart in space.
    uiCameraObject->transform().SetPosition({100, 0, -10});
    auto* uiCamera = uiCameraObject->AddComponent<engine::Camera>();
    uiCamera->SetRole(engine::Camera::Role::Ui);
    uiCamera->SetOrthographicSize(5);

    GameObject* hero = GameObject::Create("Hero");
    hero->transform().SetPosition({-5.5f, -3, 0});
    hero->AddComponent<engine::SpriteRenderer>(
        engine::Sprite::CreatePlaceholder("char_69_1_s", {150, 150}));

    GameObject* root = GameObject::Create("Canvas");
    canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(uiCamera);

    GameObject* panel = UiChild("Panel", root, {60, 20}, {900, 520});
    panel->AddComponent<engine::Image>()->SetColor(kPanel);

    // The title has to lie on the panel, since the ink count below treats everything that differs
    // from kPanel as text.
    title = UiChild("Title", panel, {0, 170}, {820, 90});
    auto* text = title->AddComponent<engine::Text>("안녕하세요 삼국지");
    text->SetFontSize(56);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);

    GameObject* line = UiChild("Line", panel, {0, 80}, {820, 60});
    auto* rich = line->AddComponent<engine::Text>(
        "<color=#FFF900>Lv.12</color> 장수 <b>关羽</b> こんにちは <color=red>계정 레벨30</color>");
    rich->SetFontSize(30);
    rich->SetAlignment(engine::TextAnchor::MiddleCenter);

    GameObject* icon = UiChild("Icon", panel, {-300, -110}, {160, 160});
    icon->AddComponent<engine::Image>(engine::Sprite::CreatePlaceholder("icon_gold"));

    GameObject* cooldown = UiChild("Cooldown", panel, {-80, -110}, {160, 160});
    auto* pie =
        cooldown->AddComponent<engine::Image>(engine::Sprite::CreatePlaceholder("skill_cooldown"));
    pie->SetFillMethod(engine::Image::FillMethod::Radial360);
    pie->SetFillOrigin(engine::Image::kRadialTop);
    // This draws 0.65 of the full circle, about 234 degrees; no pixel of it is sampled below.
    pie->SetFillAmount(0.65f);

    bar = UiChild("Bar", panel, {220, -110}, {300, 40});
    auto* fill = bar->AddComponent<engine::Image>();
    fill->SetColor(kBar);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.4f);
  });
  // Drawing happens at the end of each frame that Step runs, so the screenshot needs the hook in
  // place before stepping.
  engine::Loop::SetFrameEndHook([&] { display.DrawFrame(); });
  harness.Step(2);
  // The hook refers to the local display, so it must be gone before that is destroyed.
  engine::Loop::SetFrameEndHook(nullptr);

  const std::string path = KINGDOMS_SCREENSHOT_TEST_PNG;
  ASSERT_TRUE(display.SaveScreenshot(path, error)) << error;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // PixelAt reads four bytes per pixel, while a loaded PNG can have another layout.
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(shot->w, 1280);
  ASSERT_EQ(shot->h, 720);

  // Where the Korean title stands, a good share of pixels are ink, not panel.
  SDL_Rect r = PixelRectOf(*title, *canvas, shot->h);
  int ink = 0, total = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x, ++total)
      if (!Near(PixelAt(shot, x, y), kPanel, 40)) ++ink;
  // An empty rectangle is reported here on its own, apart from missing glyphs.
  EXPECT_GT(total, 0);
  // Two percent is enough to prove that glyphs were drawn: an area of 820 by 90 pixels has 73800
  // in total and needs more than 1476 of ink.
  EXPECT_GT(ink, total / 50) << "title area " << r.x << "," << r.y << " " << r.w << "x" << r.h;

  // The bar is filled on its left 40 % only.
  SDL_Rect b = PixelRectOf(*bar, *canvas, shot->h);
  // The samples lie at 20 % and 80 % of the width, well away from the fill edge at 40 %. In a bar
  // 300 pixels wide that means 60 and 240, with the edge at 120.
  EXPECT_TRUE(Near(PixelAt(shot, b.x + b.w / 5, b.y + b.h / 2), kBar));
  EXPECT_TRUE(Near(PixelAt(shot, b.x + b.w * 4 / 5, b.y + b.h / 2), kPanel));
  SDL_FreeSurface(shot);
}

}  // namespace

namespace {

TEST(ScreenshotTest, ResizedOffscreenDisplayReframesCanvases) {
  test::Harness harness;
  engine::Display display;
  std::string error;
  engine::Display::Settings settings;
  settings.headless = true;
  ASSERT_TRUE(display.Open(settings, error)) << error;
  EXPECT_EQ(engine::Screen::width(), 1280);

  GameObject* full = nullptr;
  harness.BuildScene("Resize", [&](engine::Scene&) {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    full = GameObject::Create("Full", root);
    full->transform().SetStretch();
    full->AddComponent<engine::Image>()->SetColor(kBar);
  });
  // The canvas was built at the default size, so a layout that was kept from then would still be
  // 1280 wide and fail the rectangle check.
  display.Resize(800, 600);
  EXPECT_EQ(engine::Screen::width(), 800);
  EXPECT_EQ(engine::Screen::height(), 600);
  display.DrawFrame();
  // With no camera set on this canvas, its world units match screen pixels, so the stretched child
  // measures exactly 800 by 600.
  EXPECT_EQ(full->transform().worldRect(), (engine::Rect{0, 0, 800, 600}));
  auto* image = full->GetComponent<engine::Image>();
  EXPECT_TRUE(image->ContainsScreenPoint({799, 1}));
  EXPECT_FALSE(image->ContainsScreenPoint({801, 300}));

  const std::string path = (harness.dataDir() / "resized.png").string();
  ASSERT_TRUE(display.SaveScreenshot(path, error)) << error;
  SDL_Surface* shot = IMG_Load(path.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 800);
  EXPECT_EQ(shot->h, 600);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
  // This is the last pixel of the last row, so the image must reach the far corner of the resized
  // output.
  EXPECT_TRUE(Near(PixelAt(argb, 799, 599), kBar));
  SDL_FreeSurface(argb);
  SDL_FreeSurface(shot);
  display.Close();
  // The screen size is shared by the whole process, and later tests expect the default.
  engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

TEST(ScreenshotTest, TextRunCacheStaysBounded) {
  test::Harness harness;
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(320, 200, error);
  ASSERT_TRUE(renderer) << error;
  // A counter that changes every frame, as damage numbers do.
  for (int i = 0; i < 2600; ++i) {
    renderer->BeginFrame(engine::Color::Black());
    renderer->DrawText({std::to_string(i), 20, false}, {10, 10}, engine::Color::White());
    renderer->EndFrame();
  }
  EXPECT_LE(renderer->cachedTextRuns(), 2001u);
  // A cache that stored nothing would also pass the upper bound, so it must hold something.
  EXPECT_GT(renderer->cachedTextRuns(), 0u);
}

}  // namespace
