/*
 * Shows one treasure or book row and passes its buttons to the open Popup_TreasureNew. Build lays
 * out five buttons that share one place, and SetTreasure looks up the table row and the inventory
 * entry, then shows the buttons that fit the item's level and copies. Level-ups run through a
 * HoldToRepeat, whose next step depends on OnClickLevelUpBtn's answer; exchange and sale are
 * single clicks. Nothing is bought or sold here: the screen is asked to do that by idx, so
 * SetTreasure must have set it first.
 */
#include "screens/growth/UI_TreasureBox.h"

#include "app/SystemManager.h"
#include "core/E_DisplayType.h"
#include "data/Database/StatusData.h"
#include "data/DatabaseTreasure/TreasureData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "player/TreasureRules.h"
#include "player/UserInfoManager.h"
#include "screens/growth/Popup_TreasureNew.h"
#include "ui/HoldToRepeat.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"

namespace {

// Text indices for the labels in front of the copy count, the spare copies and the level-up
// chance.
constexpr int kCopies = 30005;
constexpr int kSpare = 30009;
constexpr int kRate = 30011;

// Writes the value in the stat's own display type, or as float2 when the tables or the status row
// are absent.
std::string Formatted(int status, float value) {
  auto row = TableDataManager::Exists()
                 ? TableDataManager::Instance()->GetStatusData(static_cast<E_Status>(status))
                 : nullptr;
  auto type = row ? static_cast<E_DisplayType>(row->display_type) : E_DisplayType::float2;
  return SystemManager::GetDisplayNumber(value, type);
}

// Builds the text from the last digit forward and puts a comma before each further group of three:
// 1234567 becomes 1,234,567. The minus test keeps -123 from turning into -,123.
std::string Grouped(int n) {
  std::string digits = std::to_string(n);
  std::string out;
  int count = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (count && count % 3 == 0 && *it != '-') out.insert(out.begin(), ',');
    out.insert(out.begin(), *it);
    ++count;
  }
  return out;
}

}  // namespace

void UI_TreasureBox::Build(ScreenBuilder& ui) {
  // Eight rows fit the list without scrolling.
  ui.Root().At(UiAlign::Center).Size(1150, 62);
  ui.Panel("Frame").Fill().Children([&] {
    ui.Image("Illust", "icon_treasure").At(UiAlign::Left, 10, 0).Size(50, 50).Raycast(false)
        .Bind("imgIllust", imgIllust);
    ui.Label("Name", "", Palette::kSmallSize).At(UiAlign::TopLeft, 70, -4).Size(260, 26).Bold()
        .NoWrap().BestFit(12, Palette::kSmallSize).Align(engine::TextAnchor::MiddleLeft)
        .Bind("textName", textName);
    ui.Label("Level", "", 16).At(UiAlign::TopLeft, 336, -4).Size(80, 26).NoWrap()
        .TextColor(Palette::Gold()).Bind("textLevel", textLevel);
    ui.Label("Description", "", 14).At(UiAlign::BottomLeft, 70, 4).Size(420, 26).NoWrap()
        .BestFit(10, 14).Align(engine::TextAnchor::MiddleLeft).TextColor(Palette::Muted())
        .Bind("textDescription", textDescription);
    ui.Label("Count", "", 16).At(UiAlign::Left, 500, 0).Size(90, 40).NoWrap()
        .Bind("textCount", textCount);
    ui.Label("EffectNow", "", Palette::kBodySize).At(UiAlign::Left, 594, 0).Size(110, 40)
        .NoWrap().Bold().TextColor(Palette::Good()).Bind("textEffectNow", textEffectNow);
    ui.Label("Arrow", "▶", Palette::kSmallSize).At(UiAlign::Left, 704, 0).Size(24, 40);
    ui.Label("EffectNext", "", Palette::kBodySize).At(UiAlign::Left, 730, 0).Size(110, 40)
        .NoWrap().Bold().TextColor(Palette::Info()).Bind("textEffectNext", textEffectNext);
    ui.Label("Rate", "", 16).At(UiAlign::Right, -192, 0).Size(140, 50)
        .BestFit(10, 16).Bind("textLevelUpRate", textLevelUpRate);
    // The first three buttons fill the whole cell and the last two take 86 of its 180 on either
    // side, so they overlap unless SetTreasure hides the ones that don't apply.
    ui.Object("Buttons").At(UiAlign::Right, -8, 0).Size(180, 52).Children([&] {
      ui.Button("Unavailable", "", ButtonStyle::Grey).Fill().Interactable(false)
          .BestFit(10, 16).Bind("btns0", btns[kUnavailable])
          .Bind("textLevelUpCount0", textLevelUpCount[0]);
      ui.Button("LevelUpBtn", "", ButtonStyle::Green).Fill().BestFit(10, 16)
          .Bind("btns1", btns[kLevelUp]).Bind("textLevelUpCount1", textLevelUpCount[1]);
      ui.Button("Maxed", "MAX", ButtonStyle::Grey).Fill().Interactable(false)
          .Bind("btns2", btns[kMaxed]);
      ui.Button("MaxBtn", FrameText::Get(30024), ButtonStyle::Blue).At(UiAlign::Left).Size(86, 52)
          .BestFit(10, Palette::kSmallSize).OnClick([this] { OnClickMaxBtn(); })
          .Bind("btns3", btns[kMaxBtn]);
      ui.Button("SellBtn", FrameText::Get(30025), ButtonStyle::Gold).At(UiAlign::Right).Size(86, 52)
          .BestFit(10, Palette::kSmallSize).OnClick([this] { OnClickSellBtn(); })
          .Bind("btns4", btns[kSell]);
    });
    ui.Image("Black", "").Fill().Color(Palette::Shade()).Raycast(false).Bind("goBlack", goBlack);
    ui.Image("Alarm", "badge").At(UiAlign::TopLeft, 2, -2).Size(20, 20).Raycast(false)
        .Bind("goAlarm", goAlarm);
  });
  holdRoutine = btns[kLevelUp]->AddComponent<HoldToRepeat>();
  holdRoutine->onRepeat = [this] { return OnClickLevelUpBtn(); };
}

void UI_TreasureBox::SetTreasure(int id, bool isAllMax, E_InventoryItemType kind) {
  idx = id;
  type = kind;
  treasureData = TreasureRules::Row(id);
  const EquipmentInfo* entry =
      UserInfoManager::user() ? UserInfoManager::inventory().GetInventoryItem(kind, id) : nullptr;
  bool owned = entry && entry->isOn();
  // An item missing from the inventory counts as level 0 with no copies, and its row lies under
  // the shade.
  int level = entry ? entry->level : 0;
  int copies = entry ? entry->count : 0;
  int maxLevel = treasureData ? treasureData->max_level : 0;
  goBlack->SetActive(!owned);
  imgIllust->SetSprite(UI_ItemCell::IconOf(static_cast<E_InventoryItem>(id)));
  textName->SetText(treasureData ? FrameText::Get(treasureData->name_string_idx) : "");
  textDescription->SetText(treasureData ? FrameText::Get(treasureData->description_string_idx) : "");
  textLevel->SetText(entry ? "Lv. " + std::to_string(level) : "");
  textCount->SetText(owned ? "Lv. " + std::to_string(level) : "");
  bool hasCopy = entry && !isAllMax && copies > 0;
  // A table cap of 0, as with a missing row, never counts as reached, while isAllMax makes the row
  // maxed whatever its own level.
  bool maxed = isAllMax || (maxLevel > 0 && level >= maxLevel);
  goAlarm->SetActive(hasCopy && !maxed);
  for (engine::GameObject* button : btns) button->SetActive(false);
  if (maxed) {
    // At level 10 of 10 with 3 copies the exchange button shows, and the sale button joins it once
    // isAllMax is set; with no copies the plain MAX look remains.
    btns[kMaxed]->SetActive(copies == 0);
    btns[kMaxBtn]->SetActive(copies > 0);
    btns[kSell]->SetActive(isAllMax && copies > 0);
    textLevelUpRate->SetText(FrameText::Get(kSpare) + " " + Grouped(copies));
    textCount->SetText("MAX");
  } else {
    btns[kUnavailable]->SetActive(!hasCopy);
    btns[kLevelUp]->SetActive(hasCopy);
    // Each caption belongs to its own button: index 1 to level up, 0 to the unavailable look. With
    // 4 copies it ends in 4/1, the copies held against the one needed.
    textLevelUpCount[hasCopy ? 1 : 0]->SetText(FrameText::Get(kCopies) + "\n" +
                                               std::to_string(copies) + "/1");
    float chance = treasureData ? TreasureRules::Chance(*treasureData, level) : 0;
    textLevelUpRate->SetText(FrameText::Get(kRate) +
                             SystemManager::GetDisplayNumber(chance, E_DisplayType::percentage));
  }
  // The bonus the stat calculation applies, now and at the next level.
  int status = treasureData ? treasureData->buff_idx : 0;
  textEffectNow->SetText(treasureData ? Formatted(status, TreasureRules::Bonus(*treasureData, level)) : "");
  textEffectNext->SetText(treasureData ? Formatted(status, TreasureRules::Bonus(*treasureData, level + 1))
                                       : "");
  // This comes last because it overwrites the level and next bonus written above. It tests the
  // item's own level, so a row that is maxed only through isAllMax keeps its numbers.
  if (maxLevel > 0 && level == maxLevel) {
    textLevel->SetText("MAX");
    textEffectNext->SetText("MAX");
  }
}

// Two answers come back from the screen: its return value says whether the try took place, ok
// whether it succeeded. A failed try still returns true, so holding goes on to the next one.
bool UI_TreasureBox::OnClickLevelUpBtn() {
  Popup_TreasureNew* screen = Popup_TreasureNew::Instance();
  if (!screen) return false;
  bool ok = false;
  if (!screen->OnClickLevelUpBtn(idx, ok)) return false;
  if (ok) {
    lastTrigger = "LevelUp";
    // Setting the scale before the tween starts each pulse from the same size, so quick repeats
    // don't add up.
    transform().SetLocalScale({1.03f, 1.03f, 1});
    engine::Tweens::DOScale(transform(), 1.0f, 0.15f);
  }
  return true;
}

void UI_TreasureBox::StopHoldRoutine() {
  holdRoutine->StopHoldRoutine();
}

void UI_TreasureBox::OnClickMaxBtn() {
  if (Popup_TreasureNew* screen = Popup_TreasureNew::Instance()) screen->OnClickCompoundBtn(idx);
}

void UI_TreasureBox::OnClickSellBtn() {
  if (Popup_TreasureNew* screen = Popup_TreasureNew::Instance()) screen->OnClickSellBtn(idx);
}

void UI_TreasureBox::SetAniSwap() {
  lastTrigger = "Swap";
  transform().SetLocalScale({1.05f, 1.05f, 1});
  engine::Tweens::DOScale(transform(), 1.0f, 0.25f);
}
