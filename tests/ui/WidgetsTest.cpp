/*
 * Builds the item cell, card face and currency cell under a new canvas for each test and checks
 * what they show: sprite names, texts, and which child objects are active. The fixture fixes the
 * screen size and installs the UI art first, because the cases compare sprite names and pixel
 * sizes. The card face's layout tests set a size, then the card, then step the harness once before
 * reading the result. One plain test calls the level parser with no scene at all.
 */
#include <gtest/gtest.h>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/CardInfo.h"
#include "support/Harness.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"
#include "ui/UI_CurrencyCell.h"
#include "ui/UI_ItemCell.h"
#include "ui/UiArt.h"

namespace {

class WidgetsTest : public ::testing::Test {
 protected:
  // The atlas registry is emptied before the art is installed, and the canvas is made last, with
  // the screen size already set.
  void SetUp() override {
    engine::Screen::SetSize(1280, 720);
    engine::SpriteAtlas::ClearRegistry();
    UiArt::Install();
    canvas = ScreenBuilder::CreateCanvas("Canvas");
  }
  // The atlas maker and registry are static and outlive the fixture, so they are reset here to
  // keep this art out of later tests in the process.
  void TearDown() override {
    engine::SpriteAtlas::SetMaker(nullptr);
    engine::SpriteAtlas::ClearRegistry();
  }
  // Gives an empty string for a null image or one with no sprite, so a missing sprite fails as a
  // readable mismatch instead of a crash.
  static std::string SpriteName(const engine::Image* image) {
    return image && image->sprite() ? image->sprite()->name() : "";
  }

  // As a member it is built before SetUp runs and destroyed after TearDown.
  test::Harness harness;
  engine::GameObject* canvas = nullptr;
};

TEST_F(WidgetsTest, ItemCellsShowTheirKind) {
  UI_ItemCell* cell = ScreenBuilder::Make<UI_ItemCell>(canvas, "Cell");
  struct Case {
    int id;
    const char* icon;
    const char* box;
  };
  // One cell serves all the cases, so each SetItem must replace what the last one left. The grade
  // passed is the same throughout, so the box follows the id: 101 gets item_box_3 and 117 gets
  // item_box_0.
  for (Case c : {Case{101, "icon_dia", "item_box_3"}, Case{113, "icon_stone_purple", "item_box_2"},
                 Case{901, "icon_exp", "item_box_1"}, Case{117, "icon_pearl", "item_box_0"},
                 Case{301, "equipment_h1", "small_card_background_4"},
                 Case{405, "equipment_n5", "item_box_0"}, Case{150, "icon_gold", "item_box_0"}}) {
    cell->SetItem(static_cast<E_InventoryItem>(c.id), BigInteger(12345), E_Grade::superSpecialRare);
    EXPECT_EQ(SpriteName(cell->imgInner), c.icon) << c.id;
    EXPECT_EQ(SpriteName(cell->imgInnerBox), c.box) << c.id;
    EXPECT_FALSE(cell->card->gameObject()->activeSelf());
  }
  // The count left by the last case: 12345 is 1 x 10000 + 2345, with the A between the two parts.
  EXPECT_EQ(cell->textCount->text(), "1A2345");
  EXPECT_TRUE(cell->textCount->gameObject()->activeSelf());
  cell->SetCountInside(true);
  EXPECT_FALSE(cell->textCount->gameObject()->activeSelf());
  EXPECT_TRUE(cell->textInnerCount->gameObject()->activeSelf());
  // Hiding must win while the inside setting is still on.
  cell->SetCountHidden(true);
  EXPECT_FALSE(cell->textInnerCount->gameObject()->activeSelf());
}

TEST_F(WidgetsTest, CardItemsShowACardFace) {
  UI_ItemCell* cell = ScreenBuilder::Make<UI_ItemCell>(canvas, "Cell");
  cell->SetItem(static_cast<E_InventoryItem>(1005), BigInteger(1));
  EXPECT_TRUE(cell->card->gameObject()->activeSelf());
  EXPECT_FALSE(cell->imgInner->gameObject()->activeSelf());
}

TEST_F(WidgetsTest, CardFacesTakeTheirLookFromTheCard) {
  UI_CardFace* face = ScreenBuilder::Make<UI_CardFace>(canvas, "Card");
  CardBaseData data;
  data.grade = E_Grade::specialRare;
  data.attribute = E_Attribute::green;
  data.nationality = E_Nationality::we;
  face->SetCard(data, "<color=red>조조</color>", 42, 9);
  // The grade picks the frame, background and silhouette, while attribute and nationality each
  // pick their own badge.
  EXPECT_EQ(SpriteName(face->imgFrame), "card_frame_3");
  EXPECT_EQ(SpriteName(face->imgBackground), "card_background_3");
  EXPECT_EQ(SpriteName(face->imgAttribute), "card_attribute_3");
  EXPECT_EQ(SpriteName(face->imgNationality), "card_nationality_1");
  EXPECT_EQ(SpriteName(face->imgIllust), "silhouette_3");
  // The nation badge reads from the text table: OneLanguageTest checks it in both languages.
  EXPECT_EQ(face->textLevel->text(), "Lv.42");
  EXPECT_EQ(face->starsShown(), UI_CardFace::kMaxStars);
  // A name is shown as it is, never as markup.
  EXPECT_FALSE(face->textName->supportRichText());
  EXPECT_FALSE(face->goLock->activeSelf());
}

TEST_F(WidgetsTest, AFaceGivenNoNameShowsNoBlankPlate) {
  UI_CardFace* face = ScreenBuilder::Make<UI_CardFace>(canvas, "Card");
  face->SetCard(CardBaseData(), "", 0, 0);
  EXPECT_FALSE(face->namePlateShown());
  // Named again (a pooled face shows another card), its plate comes back.
  face->SetCard(CardBaseData(), "Guan Yu", 1, 0);
  EXPECT_TRUE(face->namePlateShown());
}

TEST_F(WidgetsTest, ACardNotYetOwnedIsGreyedWithALock) {
  UI_CardFace* face = ScreenBuilder::Make<UI_CardFace>(canvas, "Card");
  CardInfo info(3, 0, 0);
  face->SetCardInfo(info);
  EXPECT_TRUE(face->goLock->activeSelf());
  EXPECT_TRUE(face->imgFrame->grey());
  // The lock keeps its colour while the frame behind it turns grey, so greying must not reach
  // every image on the face.
  EXPECT_FALSE(face->goLock->GetComponent<engine::Image>()->grey());
  EXPECT_EQ(face->textLevel->text(), "");
}

TEST_F(WidgetsTest, ACardFaceDrawnSmallLaysItselfOutCompactly) {
  struct Case {
    const char* name;
    engine::Vec2 size;
    std::string heroName;
    bool compact;
  };
  const Case cases[] = {
      {"at its own size", {180, 240}, "Guan Ping", false},
      {"in a skill bar", {60, 84}, "Guan Ping", true},
      {"a short name in a skill bar", {60, 84}, "Mi Zhu", true},
      {"a long name in a skill bar", {60, 84}, "Xiahou Yuan", true},
  };
  std::vector<int> compactNameSizes;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_CardFace* face = ScreenBuilder::Make<UI_CardFace>(canvas, "Card");
    // The size is set before the step, after which compact() is read.
    face->transform().SetSizeDelta(c.size);
    face->SetCard(CardBaseData{}, c.heroName, 57, 3);
    harness.Step();
    EXPECT_EQ(face->compact(), c.compact);
    EXPECT_EQ(face->textLevel->text(), "Lv.57");
    // Just one of the two level labels is visible, depending on the layout.
    EXPECT_EQ(face->textLevel->gameObject()->activeInHierarchy(), !c.compact);
    EXPECT_EQ(face->textLevelBadge->gameObject()->activeInHierarchy(), c.compact);
    if (c.compact) {
      EXPECT_EQ(face->textLevelBadge->text(), "57");
      // One line, whatever the name's length: the plate holds no second line of the least size.
      const float plate = face->textName->transform().worldRect().height;
      // The size given here must match the one in SetUp, or the limit belongs to another screen.
      const float least = static_cast<float>(engine::Text::MinimumPixelSize(1280, 720));
      EXPECT_LT(plate, 2 * least) << plate;
      EXPECT_EQ(face->textName->horizontalOverflow(), engine::Text::HorizontalWrapMode::Overflow);
      compactNameSizes.push_back(face->textName->resizeTextMaxSize());
    }
    // All faces share one canvas, so this one is switched off before the next is made.
    face->gameObject()->SetActive(false);
  }
  // Faces of one size write every name at one size, short or long.
  ASSERT_FALSE(compactNameSizes.empty());
  // The assertion above ends the test on an empty list, where front() would be undefined.
  for (int size : compactNameSizes) EXPECT_EQ(size, compactNameSizes.front());
}

TEST_F(WidgetsTest, ACompactFaceGoesBackToItsFullLayoutWhenDrawnLarge) {
  UI_CardFace* face = ScreenBuilder::Make<UI_CardFace>(canvas, "Card");
  face->transform().SetSizeDelta({60, 84});
  face->SetCard(CardBaseData{}, "Li Dian", 0, 1);
  harness.Step();
  // An assertion, because the return to the full layout proves nothing unless the face was compact
  // first.
  ASSERT_TRUE(face->compact());
  // Level 0 shows no level, nor its badge.
  EXPECT_FALSE(face->textLevelBadge->gameObject()->activeInHierarchy());
  // Only the size changes; SetCard is not called again, so the face has to notice the new size by
  // itself.
  face->transform().SetSizeDelta({180, 240});
  harness.Step();
  EXPECT_FALSE(face->compact());
  EXPECT_TRUE(face->textLevel->gameObject()->activeInHierarchy());
  EXPECT_EQ(face->textName->fontStyle(), engine::Text::FontStyle::Bold);
}

// Drops the prefix, with or without a space after it, and leaves a bare number or an empty text as
// it is. The compact badge shows the same result, "57" from "Lv.57".
TEST(CardFaceLevelTest, TheBadgeShowsTheLevelsNumber) {
  EXPECT_EQ(UI_CardFace::LevelNumber("Lv.57"), "57");
  EXPECT_EQ(UI_CardFace::LevelNumber("Lv. 147"), "147");
  EXPECT_EQ(UI_CardFace::LevelNumber("0"), "0");
  EXPECT_EQ(UI_CardFace::LevelNumber(""), "");
}

TEST_F(WidgetsTest, CurrencyCellsShowIconAmountAndPlus) {
  UI_CurrencyCell* cell = ScreenBuilder::Make<UI_CurrencyCell>(canvas, "Currency");
  cell->SetCurrency(E_Currency::Pearl, BigInteger(12345));
  EXPECT_EQ(SpriteName(cell->imgIcon), "icon_pearl");
  EXPECT_EQ(cell->textAmount->text(), "1A2345");
  // The plus button stays off until ShowPlus asks for it.
  EXPECT_FALSE(cell->btnPlus->gameObject()->activeSelf());
  cell->ShowPlus(true);
  EXPECT_TRUE(cell->btnPlus->gameObject()->activeSelf());
}

}  // namespace
