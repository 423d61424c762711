/*
 * Builds small scenes, draws them into a NullRenderer and reads back the recorded commands, whose
 * order, colour, clip and bounds stand in for pixels. The helpers make canvases and images, and
 * DrawnSprites draws a frame and lists the sprite names. Each frame's commands replace those of
 * the frame before. Screen size and sorting layers are shared by the process, so the fixture fixes
 * the first at 1280 by 720, on which the expected rectangles rest, and clears the second
 * afterwards.
 */
#include "engine/render/DrawPass.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::NullRenderer;
using engine::Rect;
using engine::Vec2;
using Kind = NullRenderer::Command::Kind;

class DrawPassTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Screen::SetSize(1280, 720); }
  void TearDown() override { engine::SortingLayer::SetLayers({}); }

  engine::Canvas* MakeCanvas(const char* name, int order = 0) {
    GameObject* root = GameObject::Create(name);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // One canvas unit is one pixel in this mode, so sizes and positions in the tests can be
    // compared with screen rectangles directly.
    canvas->SetScaleMode(engine::Canvas::ScaleMode::ConstantPixelSize);
    canvas->SetSortingOrder(order);
    return canvas;
  }
  engine::Image* MakeImage(const char* name, GameObject* parent, Vec2 position = {},
                           Vec2 size = {100, 100}) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetAnchoredPosition(position);
    object->transform().SetSizeDelta(size);
    // The sprite takes the object's name, which is how a recorded command is matched to its
    // object.
    return object->AddComponent<engine::Image>(engine::Sprite::CreatePlaceholder(name));
  }
  std::vector<std::string> DrawnSprites() {
    engine::DrawPass::DrawFrame(renderer);
    std::vector<std::string> names;
    for (const auto& command : renderer.commands()) names.push_back(command.sprite);
    return names;
  }

  test::Harness harness;
  NullRenderer renderer;
};

TEST_F(DrawPassTest, SiblingsDrawInOrderAndCanvasesBySortingOrder) {
  // Made first but drawn last: order 5 comes after -1, whatever the order of creation.
  engine::Canvas* top = MakeCanvas("Top", 5);
  engine::Canvas* bottom = MakeCanvas("Bottom", -1);
  MakeImage("c", top->gameObject());
  engine::Image* a = MakeImage("a", bottom->gameObject());
  MakeImage("a_child", a->gameObject());
  MakeImage("b", bottom->gameObject());
  EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"a", "a_child", "b", "c"}));

  // The child moves with its parent and is still drawn straight after it.
  a->transform().SetAsLastSibling();
  EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"b", "a", "a_child", "c"}));
}

TEST_F(DrawPassTest, InactiveAndDisabledAreSkipped) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::Image* a = MakeImage("a", canvas->gameObject());
  MakeImage("a_child", a->gameObject());
  engine::Image* b = MakeImage("b", canvas->gameObject());
  // Switching the object off hides its child too, while b below loses only its own image
  // component.
  a->gameObject()->SetActive(false);
  b->SetEnabled(false);
  EXPECT_TRUE(DrawnSprites().empty());
  canvas->SetEnabled(false);
  // The image is enabled again to show that the disabled canvas alone is enough to hide it.
  b->SetEnabled(true);
  EXPECT_TRUE(DrawnSprites().empty());
}

TEST_F(DrawPassTest, CanvasGroupsFadeTheirSubtree) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::Image* panel = MakeImage("panel", canvas->gameObject());
  panel->SetColor({1, 1, 1, 0.8f});
  panel->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  engine::Image* inner = MakeImage("inner", panel->gameObject());
  inner->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  DrawnSprites();
  ASSERT_EQ(renderer.commands().size(), 2u);
  // The panel's own alpha times its group gives 0.8 * 0.5 = 0.4. The inner image gets both groups,
  // 0.5 * 0.5 = 0.25, but not the panel's 0.8, since an image's colour does not pass to its
  // children.
  EXPECT_NEAR(renderer.commands()[0].color.a, 0.4f, 1e-6);
  EXPECT_NEAR(renderer.commands()[1].color.a, 0.25f, 1e-6);

  panel->gameObject()->GetComponent<engine::CanvasGroup>()->SetAlpha(0);
  // At zero alpha no commands are recorded at all, not even fully transparent ones.
  EXPECT_TRUE(DrawnSprites().empty());
}

TEST_F(DrawPassTest, RectMaskClipsDescendantsAndNests) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  GameObject* viewport = GameObject::Create("Viewport", canvas->gameObject());
  viewport->transform().SetSizeDelta({200, 100});
  viewport->AddComponent<engine::RectMask>();
  engine::Image* row = MakeImage("row", viewport, {0, 0}, {400, 40});
  GameObject* inner = GameObject::Create("Inner", viewport);
  inner->transform().SetAnchoredPosition({90, 0});
  inner->transform().SetSizeDelta({100, 100});
  inner->AddComponent<engine::RectMask>();
  MakeImage("deep", inner, {}, {300, 300});
  engine::Image* outside = MakeImage("outside", canvas->gameObject());
  (void)row;
  (void)outside;

  DrawnSprites();
  ASSERT_EQ(renderer.commands().size(), 3u);
  // The viewport is centred on the screen: 640 - 100 = 540 and 360 - 50 = 310.
  EXPECT_EQ(renderer.commands()[0].clip, (Rect{540, 310, 200, 100}));
  // The inner mask is centred at 640 + 90 = 730 and spans 680 to 780. The viewport ends at 740, so
  // the two share 680 to 740, a width of 60.
  EXPECT_EQ(renderer.commands()[1].clip, (Rect{680, 310, 60, 100}));
  EXPECT_FALSE(renderer.commands()[2].clip);

  // The mask's test for hits agrees: the viewport's right part only.
  Vec2 inside{700, 360}, beyond{800, 360};
  // The row reaches from 440 to 840, so both points lie on it. Only 700 is within the viewport's
  // right edge at 740, and 800 is cut off.
  EXPECT_TRUE(engine::RectMask::IsVisibleAt(*row->gameObject(), inside));
  EXPECT_FALSE(engine::RectMask::IsVisibleAt(*row->gameObject(), beyond));
}

TEST_F(DrawPassTest, MaskScrolledAwayDrawsNothing) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  GameObject* viewport = GameObject::Create("Viewport", canvas->gameObject());
  viewport->transform().SetSizeDelta({200, 100});
  viewport->AddComponent<engine::RectMask>();
  GameObject* empty = GameObject::Create("Empty", viewport);
  empty->transform().SetSizeDelta({0, 0});
  empty->AddComponent<engine::RectMask>();
  // The image is 100 by 100, but its mask has no area, so nothing of it is left to draw and no
  // command is recorded.
  MakeImage("hidden", empty);
  EXPECT_TRUE(DrawnSprites().empty());
}

TEST_F(DrawPassTest, NestedCanvasWithOverrideDrawsInItsOwnTurn) {
  engine::Canvas* back = MakeCanvas("Back", 0);
  engine::Canvas* front = MakeCanvas("Front", 5);
  MakeImage("front", front->gameObject());
  engine::Image* popup = MakeImage("popup", back->gameObject());
  // This group sits above the nested canvas, to show that taking a separate turn does not free the
  // popup from its parents' fading.
  back->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  auto* nested = popup->gameObject()->AddComponent<engine::Canvas>();
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(10);
  MakeImage("back", back->gameObject());
  // The popup is the first child of Back, yet its own order of 10 puts it after Front's 5. Without
  // the override it would be drawn within Back's turn.
  EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"back", "front", "popup"}));
  EXPECT_NEAR(renderer.commands()[2].color.a, 0.5f, 1e-6);
}

TEST_F(DrawPassTest, GreyMaterialAndTextColours) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::Image* icon = MakeImage("icon", canvas->gameObject());
  icon->SetMaterial(engine::Material::Grey());
  GameObject* label = GameObject::Create("Label", canvas->gameObject());
  label->transform().SetSizeDelta({600, 60});
  auto* text = label->AddComponent<engine::Text>("<color=#FF0000>적</color> 아군");
  text->SetColor({0, 0, 1, 0.5f});
  engine::DrawPass::DrawFrame(renderer);
  // One command for the icon and two for the label, because the text is split where its colour
  // changes.
  ASSERT_EQ(renderer.commands().size(), 3u);
  EXPECT_TRUE(renderer.commands()[0].grey);
  EXPECT_EQ(renderer.commands()[1].kind, Kind::Text);
  EXPECT_EQ(renderer.commands()[1].text, "적");
  // Markup sets the hue; the label's alpha still fades it.
  EXPECT_EQ(renderer.commands()[1].color, (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(renderer.commands()[2].text, " 아군");
  EXPECT_EQ(renderer.commands()[2].color, (engine::Color{0, 0, 1, 0.5f}));

  text->SetMaterial(engine::Material::Grey());
  engine::DrawPass::DrawFrame(renderer);
  // Index 1 is the run marked red, so equal channels show that the grey material also overrides
  // colours set by markup.
  engine::Color grey = renderer.commands()[1].color;
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
}

TEST_F(DrawPassTest, WorldSpritesDrawBehindCanvasesByLayerThenOrder) {
  // The place in this list decides the drawing order, from back to front.
  engine::SortingLayer::SetLayers({"Background", "Default", "Card", "Effect"});
  auto* camera = GameObject::Create("Main")->AddComponent<engine::Camera>();
  camera->SetBackgroundColor({0.2f, 0.1f, 0, 1});
  auto sprite = [&](const char* name, const char* layer, int order) {
    auto* r = GameObject::Create(name)->AddComponent<engine::SpriteRenderer>(
        engine::Sprite::CreatePlaceholder(name));
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
  };
  engine::Canvas* canvas = MakeCanvas("Canvas");
  MakeImage("ui", canvas->gameObject());
  // The layer is compared before the order, so even -100 in Effect is drawn after 150 in Card.
  sprite("effect", "Effect", -100);
  sprite("card_high", "Card", 150);
  sprite("card_low", "Card", 50);
  sprite("ground", "Background", 0);
  // A name that is not in the list falls back to Default, which puts this sprite between
  // Background and Card.
  sprite("unknown_layer", "Nope", 0);
  EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"ground", "unknown_layer", "card_low",
                                                      "card_high", "effect", "ui"}));
  EXPECT_EQ(renderer.background(), (engine::Color{0.2f, 0.1f, 0, 1}));
}

TEST_F(DrawPassTest, SpriteRendererSizeFlipAndPosition) {
  auto* camera = GameObject::Create("Main")->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(3.6f);  // 100 pixels per unit on a 720-high screen
  GameObject* card = GameObject::Create("Card");
  card->transform().SetPosition({2, 1, 0});
  auto* r = card->AddComponent<engine::SpriteRenderer>(
      engine::Sprite::CreatePlaceholder("card", {150, 200}, 100));
  r->SetFlipX(true);
  // At 100 pixels per unit the sprite is 1.5 by 2 units. Centred on (2, 1) it starts at 2 - 0.75 =
  // 1.25 and 1 - 1 = 0, and the flip leaves these bounds alone.
  EXPECT_EQ(r->bounds(), (Rect{1.25f, 0, 1.5f, 2}));
  engine::DrawPass::DrawFrame(renderer);
  ASSERT_EQ(renderer.commands().size(), 1u);
  Rect b = renderer.commands()[0].bounds;
  // The left edge at 1.25 units is 125 pixels right of the screen's centre at 640.
  EXPECT_NEAR(b.x, 640 + 125, 0.01f);
  // World y runs up but screen y runs down, so the top edge at 2 units lies 200 pixels above the
  // centre at 360.
  EXPECT_NEAR(b.y, 360 - 200, 0.01f);
  EXPECT_NEAR(b.width, 150, 0.01f);
  EXPECT_NEAR(b.height, 200, 0.01f);
}

}  // namespace
