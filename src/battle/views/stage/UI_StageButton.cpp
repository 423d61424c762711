/*
 * Fills one stage row of the stage select from the stage, enemy and item drop tables and forwards
 * its start button to the popup. Set looks up the stage row, then follows its group to the boss
 * and its drop id to the equipment. It also decides whether the stage may be entered, which both
 * the button's look and OnClick rely on. Build must run first, because Set writes to the widgets
 * it binds.
 */
#include "battle/views/stage/UI_StageButton.h"

#include <cstdio>

#include "app/IllustManager.h"
#include "app/ResourceLoader.h"
#include "app/InventoryItemIconLoader.h"
#include "app/SystemManager.h"
#include "battle/views/stage/Popup_StageSelect.h"
#include "core/BigNumber.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/DatabaseStage/ItemDrop.h"
#include "data/DatabaseStage/StageData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "player/E_Attribute.h"
#include "player/UserInfoManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/StyleManager.h"
#include "ui/UiPortrait.h"
#include "ui/UiSprites.h"

namespace {

// Just under 1/255; scales 0 to 255 colour values to the engine's 0 to 1.
constexpr float cc = 0.00392f;

// The boss is the first row of the group with rank 2. A group without one logs an error and
// borrows the table's first row, so the stage may show another group's enemy; an empty table gives
// null, which Set checks for.
std::shared_ptr<DatabaseStage::EnemyData> BossOf(int group) {
  for (const auto& row : DatabaseStage::EnemyData::EnemyDataList)
    if (row && row->group_idx == group && row->rank == 2) return row;
  engine::Log::Error("EnemyData: no boss of group " + std::to_string(group));
  const auto& list = DatabaseStage::EnemyData::EnemyDataList;
  return list.empty() ? nullptr : list.front();
}

// Adding 0.5 rounds instead of cutting off: 0.5 becomes 128, written 80. Channels must lie within
// 0 to 1, as the buffer holds six digits and the terminator.
std::string Hex(engine::Color c) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", static_cast<int>(c.r * 255 + 0.5f),
                static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f));
  return text;
}

}  // namespace

void UI_StageButton::Build(ScreenBuilder& ui) {
  ui.Root().Size(640, 205).Bind("rt", rt);
  ui.Panel("Frame").Fill().Children([&] {
    ui.Image("Illust").At(UiAlign::Left, 16, 10).Size(130, 130).Bind("imgIllust", imgIllust);
    ui.Image("Attribute").At(UiAlign::Left, 12, 62).Size(40, 40).Bind("imgAttribute", imgAttribute);
    ui.Label("Stage", "", Palette::kTitleSize).At(UiAlign::Left, 160, 50).Size(70, 50).Bold()
        .TextColor(Palette::Gold()).Bind("textStage", textStage);
    ui.Label("Name", "").At(UiAlign::Left, 236, 50).Size(200, 50)
        .Align(engine::TextAnchor::MiddleLeft).Bind("textName", textName);
    ui.Image("Gold", "icon_gold").At(UiAlign::Left, 160, 0).Size(36, 36);
    ui.Label("GoldText", "", Palette::kSmallSize).At(UiAlign::Left, 200, 0).Size(200, 40)
        .Align(engine::TextAnchor::MiddleLeft).Bind("textGold", textGold);
    ui.Image("Exp", "icon_exp").At(UiAlign::Left, 160, -46).Size(36, 36);
    ui.Label("ExpText", "", Palette::kSmallSize).At(UiAlign::Left, 200, -46).Size(90, 40)
        .Align(engine::TextAnchor::MiddleLeft).Bind("textExp", textExp);
    ui.Image("Equipment", "icon_weapon").At(UiAlign::Left, 290, -46).Size(36, 36)
        .Bind("imgEquipment", imgEquipment);
    ui.Label("EquipmentText", "", Palette::kSmallSize).At(UiAlign::Left, 330, -46).Size(130, 40)
        .Align(engine::TextAnchor::MiddleLeft).Bind("textEquipment", textEquipment);
    ui.Button("GoBtn", "", ButtonStyle::Blue).At(UiAlign::Right, -16, 0).Size(150, 90)
        .OnClick([this] { OnClick(); }).Bind("btn", btn).Bind("imgButton", imgButton)
        .Bind("textButton", textButton);
  });
}

void UI_StageButton::Set(int chapterNum, int number) {
  stageNum = number;
  textStage->SetText(std::to_string(number));
  TableDataManager* table = TableDataManager::Exists() ? TableDataManager::Instance() : nullptr;
  auto row = table ? table->GetStageData(chapterNum, number) : nullptr;
  UserInfo::User* user = UserInfoManager::user();
  // A missing table, row or user leaves the stage closed.
  isEnterable = row && user && user->IsEnterableStage(row->idx);
  textButton->SetText(std::to_string(chapterNum) + "-" + std::to_string(number));
  // Without a row the boss, gold, experience and equipment keep their earlier contents; only the
  // numbers and the button change.
  if (row) {
    if (auto boss = BossOf(row->group_idx)) {
      imgIllust->SetSprite(UiPortrait::Face(boss->character_img1_name + "_s"));
      IllustManager* illust = IllustManager::Instance();
      // The sprite can be null even when the manager exists, so the fallback below tests the
      // sprite itself.
      auto gem = illust ? illust->GetAttributeSprite(static_cast<E_Attribute>(boss->attribute)) : nullptr;
      // Before the atlas is in, the drawn gem of the same name.
      imgAttribute->SetSprite(gem ? gem
                                  : UiSprites::Get("card_attribute_" + std::to_string(boss->attribute)));
      textName->SetText(FrameText::Get(boss->name_string_idx));
    }
    textGold->SetText(BigNumber::GetBigIntegerStringForKorean(BigInteger(row->gold_drop_min)) +
                      " ~ " +
                      BigNumber::GetBigIntegerStringForKorean(BigInteger(row->gold_drop_max)));
    textExp->SetText(BigNumber::GetBigIntegerStringForKorean(BigInteger(row->exp_drop)));
    // Cleared first because the loop writes nothing when the stage drops no weapon or horse, and a
    // reused row would keep the old text.
    textEquipment->SetText("");
    // Each matching drop overwrites the one before, so the last weapon or horse in table order is
    // the one shown.
    for (const auto& drop : DatabaseStage::ItemDrop::ItemDropList) {
      if (!drop || drop->drop_idx != row->item_drop_idx) continue;
      const int t = drop->currency_type;
      // The item type carries the kind in its hundreds: 201 to 299 are weapons, 301 to 399 horses.
      // Other currencies are skipped.
      const bool weapon = t >= 201 && t <= 299;
      const bool horse = t >= 301 && t <= 399;
      if (!weapon && !horse) continue;
      if (InventoryItemIconLoader::Exists()) {
        InventoryItemIconLoader* icons = InventoryItemIconLoader::Instance();
        // A null icon leaves the present picture in place.
        if (auto sprite = weapon ? icons->miniWeapon : icons->miniHorse) imgEquipment->SetSprite(sprite);
      }
      // The last two digits are the rank, and four ranks make a grade: 207 is rank 7, and (7 - 1)
      // / 4 + 1 gives grade 2. Ranks 1 to 4 give grade 1, and rank 5 starts grade 2.
      const int rank = t % 100;
      const int grade = (rank - 1) / 4 + 1;
      // White stands in for the grade colour while there is no style manager.
      std::string colour = StyleManager::Exists() ? Hex(StyleManager::Instance()->GetColorByGrade(
                                                        static_cast<E_Grade>(grade)))
                                                  : "FFFFFF";
      std::string rate =
          SystemManager::GetDisplayNumber(drop->item_drop_rate, E_DisplayType::percentageFloat3);
      // Only the rank is inside the colour tag; the drop rate keeps the label's own colour.
      textEquipment->SetText("<color=#" + colour + ">Rank " + std::to_string(rank) + "</color> (" +
                             rate + ")");
    }
  }
  btn->SetInteractable(isEnterable);
  // Light gold lettering on a dark button when open, grey on grey when not.
  if (ResourceLoader* loader = ResourceLoader::Instance())
    if (loader->stageSelectButtonSprites.size() >= 2)
      imgButton->SetSprite(loader->stageSelectButtonSprites[isEnterable ? 1 : 0]);
  textButton->SetColor(isEnterable ? engine::Color(255 * cc, 223 * cc, 125 * cc, 1)
                                   : engine::Color(193 * cc, 193 * cc, 193 * cc, 1));
}

// Only the stage number is passed on, so the popup has to know which chapter is open.
void UI_StageButton::OnClick() {
  if (!isEnterable) return;
  if (Popup_StageSelect* select = Popup_StageSelect::Instance()) select->OnClickStageBtn(stageNum);
}
