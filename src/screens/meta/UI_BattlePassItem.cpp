/*
 * Shows one step of the battle pass with a free and a premium reward. The popup places the cell
 * with SetForUI and fills it with Set, which looks up the reward row, compares the player's
 * progress with its goal and sets each mark from that. The cell is reused for different steps, so
 * Set switches each mark both on and off. Taps carry the current row to Popup_BattlePass, which
 * handles the claim.
 */
#include "screens/meta/UI_BattlePassItem.h"

#include "data/DatabaseStore/BattlePassData.h"
#include "data/DatabaseStore/BattlePassRewardData.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/BattlePassRules.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"
#include "screens/meta/MetaUi.h"
#include "screens/meta/Popup_BattlePass.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"

void UI_BattlePassItem::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(Popup_BattlePass::kCellWidth, Popup_BattlePass::kCellHeight).Bind("rt", rt);
  rt = &transform();
  ui.Label("Goal", "").At(UiAlign::Top, 0, -6).Size(140, 34).Bold().Bind("textLevel", textLevel);
  ui.Image("Line").At(UiAlign::Top, 0, -46).Size(150, 8).Color(Palette::PanelBorder());
  ui.Image("LineOn").At(UiAlign::Top, 0, -46).Size(150, 8).Color(Palette::Gold())
      .Bind("goLineOn", goLineOn);
  ui.Image("CheckOn", "icon_check").At(UiAlign::Top, 0, -36).Size(28, 28).Color(Palette::Gold())
      .Raycast(false).Bind("goCheckOn", goCheckOn);
  // Builds both reward boxes from one layout and writes the created parts into the fields passed
  // by reference. The name also forms the binding names, so "Free" gives imgFreeIcon and
  // goFreeCheck. Order matters inside: the dimming comes after the icon and text to cover them,
  // and before the check and badge so that these stay bright.
  auto box = [&](const char* name, float y, engine::Text*& text, engine::Image*& icon,
                 engine::GameObject*& check, engine::GameObject*& black,
                 engine::GameObject*& alarm, std::function<void()> press) {
    ui.Button(name, "", ButtonStyle::Grey).At(UiAlign::Top, 0, y).Size(136, 150)
        .OnClick(std::move(press)).Children([&] {
          ui.Image("Icon").At(UiAlign::Top, 0, -14).Size(64, 64).Raycast(false).Bind(
              std::string("img") + name + "Icon", icon);
          ui.Label("Reward", "").At(UiAlign::Bottom, 0, 10).Size(130, 56).BestFit(12, 18)
              .Raycast(false).Bind(std::string("text") + name + "Reward", text);
          ui.Image("Black").Fill().Color({0, 0, 0, 0.55f}).Raycast(false)
              .Bind(std::string("go") + name + "Black", black);
          ui.Image("Check", "icon_check").At(UiAlign::Center, 0, 8).Size(64, 64)
              .Color(Palette::Good()).Raycast(false).Bind(std::string("go") + name + "Check", check);
          ui.Image("Alarm", "badge").At(UiAlign::TopRight, -4, -4).Size(24, 24)
              .Raycast(false).Bind(std::string("go") + name + "Alarm", alarm);
        });
  };
  box("Free", -70, textFreeReward, imgFreeIcon, goFreeCheck, goFreeBlack, goFreeAlarm,
      [this] { OnClickFree(); });
  goFreeLight = ui.Image("FreeLight").At(UiAlign::Top, 0, -66).Size(144, 158)
                    .Color({0.95f, 0.8f, 0.11f, 0.25f}).Raycast(false).object();
  // The light is created after the free button but has to lie behind it. At 144 by 158 against 136
  // by 150, it shows as a rim 4 wide around the button.
  goFreeLight->transform().SetAsFirstSibling();
  // This image is taken through object() and not Bind, so its binding is noted by hand.
  ui.NoteBinding("goFreeLight", goFreeLight);
  box("Pass", -232, textPassReward, imgPassIcon, goPassCheck, goPassBlack, goPassAlarm,
      [this] { OnClickPass(); });
  ui.Image("PassLock", "icon_lock").At(UiAlign::Top, 44, -236).Size(36, 36).Raycast(false)
      .Bind("goPassLock", goPassLock);
}

// Activates the cell again after Set may have hidden it for a missing row. Call it before Set, or
// a cell with no row would become visible with its previous content.
void UI_BattlePassItem::SetForUI(int column, engine::Vec2 pos) {
  gameObject()->SetActive(true);
  col = column;
  transform().SetAnchoredPosition(pos);
}

void UI_BattlePassItem::Set(int idx) {
  auto it = DatabaseStore::BattlePassRewardData::BattlePassRewardDataMap.find(idx);
  if (it == DatabaseStore::BattlePassRewardData::BattlePassRewardDataMap.end() || !it->second) {
    gameObject()->SetActive(false);
    return;
  }
  data = it->second;
  auto pass = RecordTables::BattlePass(data->pass_levelup_group_idx);
  if (!pass || !UserInfoManager::user()) return;
  const UserInfo::Store& store = UserInfoManager::store();
  // The second argument selects the track: true for free, false for premium.
  bool freeClaimed = store.IsReceived(idx, true);
  bool premiumClaimed = store.IsReceived(idx, false);
  bool owned = store.IsPurchasedBattlePass(pass->idx);
  // Reaching the goal exactly is enough. With a goal of 10, progress 9 is locked and 10 is open.
  bool locked = BattlePassRules::Progress(*pass) < data->goal_count;
  textLevel->SetText(MetaUi::Text(110008) + " " + std::to_string(data->goal_count));
  auto fill = [](const std::optional<InventoryItemInfo>& reward, engine::Text* text,
                 engine::Image* icon) {
    if (!reward) {
      text->SetText("");
      return;
    }
    text->SetText(MetaUi::ItemName(reward->idx) + " " + reward->count.ToString());
    icon->SetSprite(UI_ItemCell::IconOf(static_cast<E_InventoryItem>(reward->idx)));
  };
  fill(data->free_reward, textFreeReward, imgFreeIcon);
  fill(data->premium_reward, textPassReward, imgPassIcon);
  goFreeCheck->SetActive(freeClaimed);
  // The light depends only on the claim, so it also shows on steps not reached yet, while the
  // badge below needs the step to be open as well.
  goFreeLight->SetActive(!freeClaimed);
  goFreeBlack->SetActive(freeClaimed || locked);
  goFreeAlarm->SetActive(!freeClaimed && !locked);
  goPassCheck->SetActive(premiumClaimed);
  goPassBlack->SetActive(premiumClaimed || locked);
  // Ownership is not part of this test, so a reached step shows the badge together with the lock
  // until the pass is bought.
  goPassAlarm->SetActive(!premiumClaimed && !locked);
  goPassLock->SetActive(!owned);
  goLineOn->SetActive(!locked);
  goCheckOn->SetActive(!locked);
}

// Claimed and locked steps are passed on as well, since the cell makes no check of its own. Before
// the first successful Set there is no row, and the tap does nothing.
void UI_BattlePassItem::OnClickFree() {
  if (Popup_BattlePass* popup = Popup_BattlePass::Instance(); popup && data)
    popup->OnClickReceiveBtn(*data, true);
}

void UI_BattlePassItem::OnClickPass() {
  if (Popup_BattlePass* popup = Popup_BattlePass::Instance(); popup && data)
    popup->OnClickReceiveBtn(*data, false);
}
