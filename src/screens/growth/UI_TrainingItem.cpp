/*
 * Paints one stat row of the training screen and buys its levels. Build creates the widgets and
 * stores their pointers, Set stores the stat and its mode, and Refresh asks TrainingRules for the
 * row's numbers and paints them, so Build has to run before Set or Refresh. A press or hold on the
 * button reaches LevelUp, which leaves checking and paying to TrainingRules, turns a refusal into
 * a toast or silence, and repaints after a purchase. Its bool answer tells the hold whether to go
 * on.
 */
#include "screens/growth/UI_TrainingItem.h"

#include "app/SoundManager.h"
#include "app/SystemManager.h"
#include "core/BigNumber.h"
#include "data/Database/StatusData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "player/NeighbourServices.h"
#include "player/TrainingRules.h"
#include "screens/growth/GrowthLook.h"
#include "screens/growth/Popup_Training.h"
#include "ui/HoldToRepeat.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"
#include "ui/UiLoaders.h"
#include "ui/UiSprites.h"

namespace {

void TrainingToast(int textIdx) {
  if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(textIdx);
}

}  // namespace

void UI_TrainingItem::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(568, 112);
  ui.Image("Back", "panel").Fill().Raycast(false);
  ui.Image("Icon", "icon_info").At(UiAlign::Left, 14, 0).Size(84, 84).Raycast(false)
      .Bind("imgIcon", imgIcon);
  ui.Label("Name", "").At(UiAlign::TopLeft, 110, -10).Size(250, 40).Bold()
      .Align(engine::TextAnchor::MiddleLeft).BestFit(14, Palette::kBodySize).Bind("textName", textName);
  ui.Label("Level", "Lv.0", Palette::kSmallSize).At(UiAlign::TopLeft, 110, -52).Size(250, 28)
      .Align(engine::TextAnchor::MiddleLeft).TextColor(Palette::Gold()).Bind("textLevel", textLevel);
  ui.Label("From", "", Palette::kSmallSize).At(UiAlign::BottomLeft, 110, 8).Size(110, 30)
      .Align(engine::TextAnchor::MiddleLeft).TextColor(Palette::Muted()).Bind("textFromValue", textFromValue);
  ui.Label("Arrow", "▶", Palette::kSmallSize).At(UiAlign::BottomLeft, 222, 8).Size(30, 30)
      .TextColor(Palette::Muted());
  ui.Label("To", "", Palette::kSmallSize).At(UiAlign::BottomLeft, 254, 8).Size(110, 30)
      .Align(engine::TextAnchor::MiddleLeft).TextColor(Palette::Good()).Bind("textToValue", textToValue);
  ui.Button("LevelUpBtn", "", ButtonStyle::Green).At(UiAlign::Right, -14, 0).Size(178, 88)
      .Bind("activeBtn", activeBtn).Children([&] {
        ui.Image("Currency", "icon_gold").At(UiAlign::Left, 12, 0).Size(44, 44).Raycast(false)
            .Bind("imgIconCurrency", imgIconCurrency);
        ui.Label("Price", "", Palette::kBodySize).At(UiAlign::Right, -10, 0).Size(112, 60).Bold()
            .BestFit(12, Palette::kBodySize).Bind("textPrice", textPrice);
      });
  ui.Image("Lock", "panel_dark").Fill(2).Color({0, 0, 0, 0.6f}).Active(false)
      .Bind("goLock", goLock).Children([&] {
        ui.Image("LockIcon", "icon_lock").At(UiAlign::Center).Size(48, 48).Raycast(false);
      });
  // Both pointers are copied by value here, so this has to follow the binds above; earlier it
  // would store nulls. Refresh greys these two at the top level.
  forGrays = {imgIcon, imgIconCurrency};
  // A press buys one level, holding buys on, faster and faster.
  hold = activeBtn->gameObject()->AddComponent<HoldToRepeat>();
  hold->onRepeat = [this] { return LevelUp(1); };
}

void UI_TrainingItem::Set(E_Status newType, bool training, bool locked) {
  type = newType;
  isTraining = training;
  isLocked = locked;
  Refresh();
}

// Level, price and the lock are taken over from the rules' row, so isLocked may differ from what
// Set passed in, and LevelUp later sends back this newer value.
void UI_TrainingItem::Refresh() {
  TrainingRules::Row row = TrainingRules::GetRow(type, isTraining, isLocked);
  level = row.level;
  price = row.price;
  isMaxLevel = row.isMaxLevel;
  isLocked = row.isLocked;
  imgIcon->SetSprite(UiSprites::Get(UiLoaders::StatusIconName(type)));
  GrowthLook::SetGrey(imgIcon->gameObject(), isLocked);
  imgIconCurrency->SetSprite(
      UI_ItemCell::IconOf(isTraining ? E_InventoryItem::Gold : E_InventoryItem::Stat));
  textLevel->SetText("Lv." + std::to_string(level));
  auto status = TableDataManager::Exists() ? TableDataManager::Instance()->GetStatusData(type)
                                           : nullptr;
  // Without a status row the numbers are shown as integers and the name stays blank.
  E_DisplayType display = status ? static_cast<E_DisplayType>(status->display_type)
                                 : E_DisplayType::integer;
  textName->SetText(status ? FrameText::Get(status->name_idx) : "");
  textFromValue->SetText(SystemManager::GetDisplayNumber(row.fromValue, display));
  goLock->SetActive(isLocked);
  // The lock wins over the top level: it overwrites the from value written just above and puts a
  // dash in place of the next value and the price.
  if (isLocked) {
    textFromValue->SetText("-");
    textToValue->SetText("-");
    textPrice->SetText("-");
  } else if (!isMaxLevel) {
    textToValue->SetText(SystemManager::GetDisplayNumber(row.toValue, display));
    textPrice->SetText(BigNumber::GetBigIntegerStringForKorean(price));
  } else {
    textToValue->SetText("MAX");
    textPrice->SetText("MAX");
  }
  for (engine::Image* image : forGrays) GrowthLook::SetGrey(image->gameObject(), isMaxLevel);
  // The loop above sets the stat icon's grey from isMaxLevel alone, which would brighten a locked
  // row below the top level, so the lock's grey is put back last.
  if (isLocked) GrowthLook::SetGrey(imgIcon->gameObject(), true);
  activeBtn->SetInteractable(!isMaxLevel && !isLocked);
  if (owner) owner->RefreshAlarm();
}

bool UI_TrainingItem::LevelUp(int count) {
  using Result = TrainingRules::LevelUpResult;
  Result result = TrainingRules::LevelUp(type, isTraining, isLocked, count);
  switch (result) {
    case Result::MaxLevel:
      SoundManager::Sfx(E_Sound::Effect_Tap);
      TrainingToast(kMaxLevelText);
      return false;
    case Result::Locked:
    case Result::NoRow:
      return false;
    case Result::CannotPay:
      SoundManager::Sfx(E_Sound::Effect_Tap);
      // Training is paid in gold and growing in stat points, so the toast names the currency this
      // row uses.
      TrainingToast(isTraining ? kNoGoldText : kNoStatPointText);
      return false;
    case Result::Done:
      break;
  }
  SoundManager::Sfx(E_Sound::Effect_LevelUp);
  // level still holds the value of the last Refresh, before this purchase, so level + count is the
  // new level. With a cap of 50, say, going from 49 by 1 gives 50 and takes this branch. Its false
  // ends the hold although the purchase went through.
  if (owner && type == E_Status::criticalRateIncrease &&
      level + count >= TrainingRules::CriticalMaxLevel()) {
    // The fatal rows unlock at once.
    owner->ShowTraining();
    return false;
  }
  Refresh();
  NeighbourServices::screens().RefreshTopBar();
  return true;
}
