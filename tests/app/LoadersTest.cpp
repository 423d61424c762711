/*
 * Checks how card, grade, equipment and item values become sprite names, and how those names
 * become sprites. A test maker stands in for the game's art and draws a sprite when the name has a
 * known prefix. IllustManager receives its atlases over several frames and then raises a flag in
 * DataSet, so sprite look-ups need frames to be stepped first, while the static name functions do
 * not. InventoryItemIconLoader is tested beside an IllustManager, which supplies the equipment
 * art. The sprite maker and the atlas registry are shared by the whole process, so tests that use
 * them set them up and clear them again.
 */
#include <gtest/gtest.h>

#include "app/IllustManager.h"
#include "app/InventoryItemIconLoader.h"
#include "app/ResourceLoader.h"
#include "data/DataSet.h"
#include "data/DatabaseCard/CardData.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteAtlas.h"
#include "player/CardBaseData.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;

// Draws every name that starts with a known prefix, like the game's art.
void InstallTestArt() {
  // The atlas name is ignored, so any atlas can deliver any name. A name without a known prefix
  // leaves the pointer null, which is how the tests get a missing sprite.
  engine::SpriteAtlas::SetMaker([](const std::string&, const std::string& name) {
    std::shared_ptr<const engine::Sprite> drawn;
    for (const char* prefix : {"card_", "light_", "icon_", "small_", "equipment_", "face_", "page"})
      if (name.rfind(prefix, 0) == 0)
        drawn = engine::Sprite::CreateProcedural(name, {8, 8}, [](engine::PixelImage&) {});
    return drawn;
  });
}

class IllustManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Atlases left in the static registry by an earlier test would make the first look-up succeed
    // before this test's own atlases arrive.
    engine::SpriteAtlas::ClearRegistry();
    InstallTestArt();
    harness.BuildScene("Loaders", [&](engine::Scene&) {
      engine::Lifecycle::Batch batch;
      GameObject* object = GameObject::Create("Loaders");
      barrier = object->AddComponent<DataSet>();
      illust = object->AddComponent<IllustManager>();
    });
  }
  void TearDown() override {
    // The maker is static and would otherwise go on drawing test art for later tests in the same
    // process.
    engine::SpriteAtlas::SetMaker(nullptr);
    engine::SpriteAtlas::ClearRegistry();
  }

  test::Harness harness;
  DataSet* barrier = nullptr;
  IllustManager* illust = nullptr;
};

TEST_F(IllustManagerTest, AtlasesArriveOverFramesThenTheFlagIsSet) {
  EXPECT_EQ(IllustManager::Instance(), illust);
  EXPECT_FALSE(illust->allLoaded());
  // Before the atlases are there a look-up gives nothing.
  EXPECT_EQ(illust->GetCardElement("card_frame_1"), nullptr);
  // Loading takes an unstated number of frames, so the test steps until the flag rises and gives
  // up after 20. The flag in DataSet and allLoaded() must then agree.
  ASSERT_TRUE(
      harness.StepUntil([&] { return barrier->isInstanceLoaded[DataSet::kIllustrations]; }, 20));
  EXPECT_TRUE(illust->allLoaded());
  EXPECT_NE(illust->GetCardElement("card_frame_1"), nullptr);
}

// The names are built by static functions from the card's fields alone, so no atlas has to be
// loaded here.
TEST_F(IllustManagerTest, CardLayersFollowTheNamePatterns) {
  CardBaseData data;
  data.grade = E_Grade::ultraRare;
  data.attribute = E_Attribute::blue;
  data.nationality = E_Nationality::oh;
  data.character_img_name = "face_guan";
  struct Case {
    E_CardElement element;
    const char* name;
  };
  // The grade ultraRare shows up as 5 in both the frame and the background name, blue as 2 and oh
  // as 3. The illustration takes the card's own image name unchanged. Elements with no name
  // pattern give an empty string and not an error.
  for (Case c :
       {Case{E_CardElement::frame, "card_frame_5"},
        Case{E_CardElement::background, "card_background_5"},
        Case{E_CardElement::attribute, "card_attribute_2"}, Case{E_CardElement::light, "light_red"},
        Case{E_CardElement::nationality, "card_nationality_3"},
        Case{E_CardElement::typeIcon, "icon_normal"}, Case{E_CardElement::illust, "face_guan"},
        Case{E_CardElement::grade, ""}, Case{E_CardElement::frameWithoutLevel, ""},
        Case{E_CardElement::NONE, ""}})
    EXPECT_EQ(IllustManager::CardElementName(data, c.element), c.name)
        << static_cast<int>(c.element);
  // The first table left cardType at its default, which gave icon_normal. A boss card changes the
  // icon.
  data.cardType = E_Card::bossEnemy;
  EXPECT_EQ(IllustManager::CardElementName(data, E_CardElement::typeIcon), "icon_boss");
  EXPECT_EQ(IllustManager::LightColorName(E_Grade::rare), "green");
  // Grades without a colour of their own fall back to red, the colour ultraRare also has.
  EXPECT_EQ(IllustManager::LightColorName(E_Grade::none), "red");
  EXPECT_EQ(IllustManager::LightColorName(E_Grade::boss), "red");

  DatabaseCard::CardData row;
  row.grade = 3;
  row.attribute = 1;
  row.character_small_img_name = "face_small";
  // The 3 at the end of the frame and small frame names is the row's grade. Small cards have no
  // nationality or light sprite, so those two give an empty name.
  EXPECT_EQ(IllustManager::SmallCardElementName(row, E_CardElement::frame), "small_card_frame2_3");
  EXPECT_EQ(IllustManager::SmallCardElementName(row, E_CardElement::smallFrame),
            "small_miniframe_3");
  EXPECT_EQ(IllustManager::SmallCardElementName(row, E_CardElement::nationality), "");
  EXPECT_EQ(IllustManager::SmallCardElementName(row, E_CardElement::light), "");
  EXPECT_EQ(IllustManager::SmallCardElementName(row, E_CardElement::illust), "face_small");
}

TEST_F(IllustManagerTest, EquipmentAndComicNames) {
  struct Case {
    int id;
    const char* name;
  };
  // The hundreds choose the letter and the rest is the number: 201 becomes w1, 320 becomes h20,
  // 508 becomes b8. The ids 200, 250 and 600 keep the whole id in the name. Ids such as 102, 601
  // and 1001 are not equipment and give an empty name.
  for (Case c : {Case{201, "equipment_w1"}, Case{320, "equipment_h20"}, Case{403, "equipment_n3"},
                 Case{508, "equipment_b8"}, Case{250, "equipment_250"}, Case{200, "equipment_200"},
                 Case{600, "equipment_600"}, Case{102, ""}, Case{1001, ""}, Case{601, ""}})
    EXPECT_EQ(IllustManager::EquipmentName(static_cast<E_InventoryItem>(c.id)), c.name) << c.id;
  // Each lower-case "a" is dropped and capitals stay: "page" becomes "pge", "a1" becomes "1" and
  // "Aa" becomes "A".
  EXPECT_EQ(IllustManager::WebtoonName("page_a1_Aa"), "pge_1_A");
}

TEST_F(IllustManagerTest, ANameTheAtlasLacksGivesNoSprite) {
  // Before loading ends every look-up gives null, so the null results below would prove nothing
  // without this wait.
  harness.StepUntil([&] { return illust->allLoaded(); }, 20);
  EXPECT_EQ(illust->GetCardElement("not_a_card_part"), nullptr);
  EXPECT_EQ(illust->GetFaceSprite(""), nullptr);
  EXPECT_NE(illust->GetFaceSprite("face_zhang"), nullptr);
  EXPECT_TRUE(illust->IsExistSprite("face_zhang"));
  EXPECT_FALSE(illust->IsExistSprite("unknown"));
  EXPECT_EQ(illust->GetEquipmentSprite(E_InventoryItem::Gold), nullptr);
  EXPECT_NE(illust->GetEquipmentSprite(E_InventoryItem::W1), nullptr);
  EXPECT_NE(illust->GetAttributeSprite(E_Attribute::green), nullptr);
  // The grade rare is number 2, and the test maker draws this name because of its "small_" prefix.
  EXPECT_EQ(illust->GetGradeBackgroundSprite(E_Grade::rare)->name(), "small_card_background_2");
}

class LoaderTest : public ::testing::Test {
 protected:
  // A placeholder keeps the name it is given, so a test can tell by name() which of several
  // sprites was picked.
  std::shared_ptr<const engine::Sprite> Named(const std::string& name) {
    return engine::Sprite::CreatePlaceholder(name);
  }
  test::Harness harness;
};

TEST_F(LoaderTest, ResourceLoaderPicksByKindAndGrade) {
  ResourceLoader* loader = nullptr;
  DataSet* barrier = nullptr;
  harness.BuildScene("Resources", [&](engine::Scene&) {
    engine::Lifecycle::Batch batch;
    GameObject* object = GameObject::Create("Loaders");
    barrier = object->AddComponent<DataSet>();
    loader = object->AddComponent<ResourceLoader>();
    // The frames sit at indexes 0 to 5 and are called frame1 to frame6. Rare, grade 2, gets frame2
    // at index 1, while none and boss both get the last one.
    for (int i = 1; i <= 6; ++i)
      loader->equipmentFrameSprites.push_back(Named("frame" + std::to_string(i)));
    // The order matters: the first sprite is used for a part-filled gauge and the second for a
    // full one.
    loader->gaugeFilledSprites = {Named("part"), Named("full")};
    loader->statusIconOffSprite = Named("off");
    loader->statusIconSets = {{E_Status::attackDamageIncrease, Named("atk")}};
  });
  // No frame has been stepped yet. Unlike the illustrations, the resources count as loaded as soon
  // as the scene is built.
  EXPECT_TRUE(barrier->isInstanceLoaded[DataSet::kResources]);
  EXPECT_EQ(loader->GetEquipmentFrame(E_Grade::none)->name(), "frame6");
  EXPECT_EQ(loader->GetEquipmentFrame(E_Grade::boss)->name(), "frame6");
  EXPECT_EQ(loader->GetEquipmentFrame(E_Grade::rare)->name(), "frame2");
  EXPECT_EQ(loader->GetGaugeFilled(true)->name(), "full");
  EXPECT_EQ(loader->GetGaugeFilled(false)->name(), "part");
  EXPECT_EQ(loader->GetStatusIcon(E_Status::attackDamageIncrease)->name(), "atk");
  // A status with no entry in statusIconSets gets the "off" sprite and a log line naming the
  // status, so the caller still has something to show.
  EXPECT_EQ(loader->GetStatusIcon(E_Status::muIncrease)->name(), "off");
  EXPECT_TRUE(harness.LogContains("아이콘 없음 : muIncrease"));
  EXPECT_EQ(loader->GetEquipmentIcon(E_InventoryItemType::horse), nullptr);
}

TEST_F(LoaderTest, ItemBoxesAndIconsByItemId) {
  struct Case {
    int id;
    int box;
  };
  // Ids 101 and 115 use box 3, 113 and 114 use box 2, and 116 and 901 use box 1. The other ids
  // tried here get box 0, even 102 and 117, which lie right beside listed ones.
  for (Case c : {Case{101, 3}, Case{115, 3}, Case{113, 2}, Case{114, 2}, Case{116, 1}, Case{901, 1},
                 Case{117, 0}, Case{102, 0}, Case{201, 0}})
    EXPECT_EQ(InventoryItemIconLoader::ItemBoxIndex(static_cast<E_InventoryItem>(c.id)), c.box)
        << c.id;

  // This fixture has no SetUp that installs art, so the test does it here and undoes it at the
  // end.
  engine::SpriteAtlas::ClearRegistry();
  InstallTestArt();
  InventoryItemIconLoader* icons = nullptr;
  harness.BuildScene("Icons", [&](engine::Scene&) {
    engine::Lifecycle::Batch batch;
    GameObject* object = GameObject::Create("Loaders");
    object->AddComponent<IllustManager>();
    icons = object->AddComponent<InventoryItemIconLoader>();
    icons->iiiSets = {{E_InventoryItem::Dia, Named("dia")},
                      {static_cast<E_InventoryItem>(600), Named("six")}};
    // Four boxes, box0 to box3, cover the whole range of indexes that the table above expects.
    for (int i = 0; i < 4; ++i) icons->itemIconBox.push_back(Named("box" + std::to_string(i)));
  });
  // W1 has no entry in iiiSets, so its icon has to come from the atlases, which need some frames
  // to arrive.
  harness.Step(8);
  EXPECT_EQ(icons->GetItemBox(E_InventoryItem::Pearl)->name(), "box0");
  EXPECT_EQ(icons->GetIcon(E_InventoryItem::Dia)->name(), "dia");
  EXPECT_EQ(icons->GetIcon(E_InventoryItem::W1)->name(), "equipment_w1");
  // The test art could draw "equipment_600" for this id, but the entry in iiiSets wins.
  EXPECT_EQ(icons->GetIcon(static_cast<E_InventoryItem>(600))->name(), "six");
  // Gold has neither an entry nor an equipment sprite, so the result is null and callers must be
  // ready for that.
  EXPECT_EQ(icons->GetIcon(E_InventoryItem::Gold), nullptr);
  engine::SpriteAtlas::SetMaker(nullptr);
  engine::SpriteAtlas::ClearRegistry();
}

}  // namespace
