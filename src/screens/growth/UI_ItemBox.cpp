/*
 * Draws one equipment cell and keeps enough about it (id, kind, whether it is on) to answer later
 * calls. SetLook handles what follows from the id alone; Set adds the player's own inventory
 * entry, while SetWithoutInfo takes a given star count instead. Set reads isCollection but nothing
 * here writes it, so it has to be chosen beforehand. SetNeedEnforcement relies on the isOn that
 * Set stored and takes over the corner mark, so it belongs after Set. Clicks hand the stored id to
 * the equipment popup.
 */
#include "screens/growth/UI_ItemBox.h"

#include <algorithm>

#include "app/IllustManager.h"
#include "data/E_InventoryItem.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "player/EquipmentRules.h"
#include "player/UserInfoManager.h"
#include "screens/growth/Popup_EquipmentNew.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"

void UI_ItemBox::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(112, 140);
  ui.Button("Btn", "", ButtonStyle::Grey).Fill().OnClick([this] { OnClickItemBtn(); })
      .Bind("btn", btn).Children([&] {
        ui.Image("Background", "small_card_background_1").Fill(4, 4, 4, 30).Raycast(false)
            .Bind("imgBoxBackground", imgBoxBackground);
        ui.Image("Illust", "").Fill(14, 12, 14, 40).Raycast(false).Bind("imgIllust", imgIllust);
        ui.Label("Rank", "", 14).At(UiAlign::TopLeft, 6, -4).Size(70, 20).NoWrap()
            .Align(engine::TextAnchor::UpperLeft).Bind("textRank", textRank);
        ui.Label("Level", "", 14).At(UiAlign::Bottom, 0, 30).Size(100, 20).NoWrap().Bold()
            .Bind("textLevel", textLevel);
        ui.Row("Stars").At(UiAlign::Top, 0, -84).Size(100, 16).Spacing(2)
            .ChildAlign(engine::TextAnchor::MiddleCenter).Children([&] {
              for (int i = 0; i < 5; ++i)
                ui.Image("Star" + std::to_string(i), "icon_star").Size(16, 16).Raycast(false)
                    .Bind("goStars" + std::to_string(i), goStars[i]);
            });
        ui.Image("GaugeBack", "gauge_back").At(UiAlign::Bottom, 0, 6).Size(100, 20).Raycast(false)
            .Children([&] {
              ui.Image("GaugeFill", "gauge_fill").Fill(2).Raycast(false)
                  .Filled(engine::Image::FillMethod::Horizontal, 0, 0)
                  .Bind("imgCountFilled", imgCountFilled);
              ui.Label("Count", "", 14).Fill().NoWrap().Bind("textCount", textCount);
            });
        // Both marks occupy the same corner, so at most one should be active; their parent
        // goEquipped hides them together.
        ui.Object("Equipped").Fill().Bind("goEquipped", goEquipped).Children([&] {
          ui.Label("EquippedText", "E", 16).At(UiAlign::TopRight, -4, -2).Size(26, 22).Bold()
              .TextColor(Palette::Good()).Bind("goStateText0", goStateText[0]);
          ui.Label("UpgradeText", "▲", 16).At(UiAlign::TopRight, -4, -2).Size(26, 22).Bold()
              .TextColor(Palette::Gold()).Bind("goStateText1", goStateText[1]);
        });
        ui.Image("Shadow", "").Fill().Color(Palette::Shade()).Raycast(false).Bind("shadow", shadow);
        ui.Image("Alarm", "badge").At(UiAlign::TopRight, 4, 4).Size(22, 22).Raycast(false)
            .Bind("goAlarm", goAlarm);
        ui.Image("Highlight", "glow_gold").Fill(-4).Raycast(false).Active(false)
            .Bind("goHighlight", goHighlight);
      });
}

void UI_ItemBox::SetLook(int id) {
  idx = id;
  type = EquipmentRules::KindOf(id);
  int rank = id % 100;
  textRank->SetText("Rank " + std::to_string(rank));
  // Ranks go four to a band: ranks 1 to 4 give band 0, rank 5 gives (5 - 1) / 4 = 1, and from rank
  // 17 up the band is 4. The grade passed on therefore runs from 1 to 5.
  int band = std::clamp((rank - 1) / 4, 0, 4);
  imgBoxBackground->SetSprite(
      UI_ItemCell::BoxOf(static_cast<E_InventoryItem>(id), static_cast<E_Grade>(band + 1)));
  imgIllust->SetSprite(UI_ItemCell::IconOf(static_cast<E_InventoryItem>(id)));
}

void UI_ItemBox::Set(int id) {
  // Must come first: it derives type, which the inventory lookup below needs.
  SetLook(id);
  const EquipmentInfo* entry =
      UserInfoManager::user() ? UserInfoManager::inventory().GetInventoryItem(type, id) : nullptr;
  // Having an entry is not enough, since the entry itself must also be on. Stars, badge, equipped
  // mark and shade follow isOn, whereas the level text needs just the entry.
  isOn = entry && entry->isOn();
  // In collection mode horses alone keep their level text.
  bool showLevel = entry && (!isCollection || type == E_InventoryItemType::horse);
  textLevel->SetText(showLevel ? "Lv. " + std::to_string(entry->level) : "");
  if (isCollection) {
    goEquipped->SetActive(true);
    goStateText[0]->SetActive(false);
    goStateText[1]->SetActive(false);
  } else {
    // Stays 0 when no user is loaded; isOn is false then as well, so the mark is hidden whatever
    // the id.
    int equipped = 0;
    if (UserInfoManager::user())
      equipped = type == E_InventoryItemType::horse ? UserInfoManager::inventory().equippedHorse
                                                    : UserInfoManager::inventory().equippedWeapon;
    goEquipped->SetActive(isOn && equipped == id);
    goStateText[0]->SetActive(true);
    goStateText[1]->SetActive(false);
    int copies = entry ? entry->count : 0;
    // Three copies read "3/5", and a surplus is not cut, so seven read "7/5". The 5 is literal
    // text while the gold colour starts at kCompoundCopies, so a change to one needs the other.
    textCount->SetText(std::to_string(copies) + "/5");
    imgCountFilled->SetFillAmount(EquipmentRules::CompoundFill(copies));
    imgCountFilled->SetColor(copies >= EquipmentRules::kCompoundCopies ? Palette::Gold()
                                                                      : Palette::Good());
  }
  // Enforcement 3 lights stars 0 to 2; a value above 5 simply lights all five.
  for (int i = 0; i < 5; ++i) goStars[i]->SetActive(isOn && entry && i < entry->enforcement);
  bool isNew = false;
  // With no top canvas there is no list to search, and the item counts as not new.
  if (Navigation_TopCanvas* top = Navigations::top())
    isNew = std::find(top->newEquipments.begin(), top->newEquipments.end(), id) !=
            top->newEquipments.end();
  goAlarm->SetActive(isOn && isNew);
  shadow->SetActive(!isOn);
}

// Never asks the inventory, so it works with no user loaded. It leaves isOn, the count text and
// the gauge as they were.
void UI_ItemBox::SetWithoutInfo(int id, int starCount) {
  SetLook(id);
  textLevel->SetText("");
  for (int i = 0; i < 5; ++i) goStars[i]->SetActive(i < starCount);
  shadow->SetActive(false);
  goAlarm->SetActive(false);
  goEquipped->SetActive(false);
}

// An item that is not on gets no arrow even when isNeed is true. The "E" is switched off in either
// case, and another Set is needed to bring it back.
void UI_ItemBox::SetNeedEnforcement(bool isNeed) {
  bool show = isNeed && isOn;
  goEquipped->SetActive(show);
  goStateText[0]->SetActive(false);
  goStateText[1]->SetActive(show);
}

void UI_ItemBox::PlayCompoundAni() {
  // The jump to 1.15 is absolute, so a replay begins at the same size even if the last shrink is
  // unfinished.
  transform().SetLocalScale({1.15f, 1.15f, 1});
  engine::Tweens::DOScale(transform(), 1.0f, 0.25f);
}

void UI_ItemBox::SetHighLight(bool on) {
  goHighlight->SetActive(on);
}

void UI_ItemBox::OnClickItemBtn() {
  if (Popup_EquipmentNew* equipment = Popup_EquipmentNew::Instance())
    equipment->OnClickItemBtn(idx);
}
