/*
 * Shows one card face fed from four kinds of source, each turned into a CardBaseData for the
 * shared UI_CardFace. Every setter that takes a card switches the inner object on and then sets
 * the shadow and the marks anew, because the same card object can be given another card later.
 * SetStars and SetCheck then adjust a card that is already shown.
 */
#include "frame/UI_BigCard.h"

#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/RowLookup.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/CardBaseData.h"
#include "player/CardInfo.h"
#include "player/LeaderInfo.h"
#include "player/UserInfoManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"

namespace {

// With no user loaded, leaders are drawn at level 1.
int PlayerLevel() {
  UserInfo::User* user = UserInfoManager::user();
  return user ? user->nowLevel : 1;
}

std::string BigCardText(int idx) {
  return TableDataManager::Exists() ? TableDataManager::Instance()->GetLocalString(idx) : "";
}

}  // namespace

void UI_BigCard::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(240, 320);
  rtSlot = &ui.Root().object()->transform();
  ui.Object("CardInner").Fill().Bind("goCardInner", goCardInner).Children([&] {
    ui.Image("Entry", "glow_gold").Fill(-6).Raycast(false).Active(false).Bind("goEntry", goEntry);
    face = ui.Widget<UI_CardFace>("Face").Fill().object()->GetComponent<UI_CardFace>();
    ui.Image("Shadow", "panel_dark").Fill().Raycast(false).Color({0, 0, 0, 0.45f}).Active(false)
        .Bind("goShadow", goShadow);
    ui.Image("Check", "icon_check").At(UiAlign::TopRight, -8, -64).Size(48, 48).Raycast(false)
        .Active(false).Bind("goCheck", goCheck);
  });
}

void UI_BigCard::SetCard(const LeaderInfo& info, bool isOn) {
  goCardInner->SetActive(true);
  UserInfo::User* user = UserInfoManager::user();
  face->SetCard(CardBaseData(info), info.name(), PlayerLevel(), user ? user->tierStarLevel() : 0);
  goShadow->SetActive(false);
  SetCheck(isOn);
}

void UI_BigCard::SetCardByLeaderIdx(int idx, int starCount) {
  goCardInner->SetActive(true);
  auto row = Tabrel::QX::RowLookup::Find(DatabaseUser::LeaderData::LeaderDataMap, idx);
  // An idx with no row leaves the face as it was last drawn, while the shadow and marks are still
  // reset.
  if (row)
    face->SetCard(CardBaseData(*row), BigCardText(row->name), PlayerLevel(), starCount);
  face->imgNationality->gameObject()->SetActive(true);
  goShadow->SetActive(false);
  SetCheck(false);
}

void UI_BigCard::SetCardByInventoryItem(const CardInfo& item, bool) {
  goCardInner->SetActive(true);
  auto row = item.data();
  face->SetCard(CardBaseData(item), row ? BigCardText(row->name_string_idx) : "", item.level,
                item.enforcement);
  // An owned hero is drawn without the nationality picture. The leader-row and not-owned setters
  // switch it back on.
  face->imgNationality->gameObject()->SetActive(false);
  goShadow->SetActive(false);
  SetCheck(false);
}

void UI_BigCard::SetCardNo(const DatabaseCard::CardData& cardData) {
  goCardInner->SetActive(true);
  face->SetCard(CardBaseData(cardData), BigCardText(cardData.name_string_idx), 0, 0);
  // Written after the face is drawn, so the label reads 0 whatever SetCard made of level 0.
  face->textLevel->SetText("0");
  face->imgNationality->gameObject()->SetActive(true);
  goShadow->SetActive(true);
  SetCheck(false);
}

void UI_BigCard::SetStars(int count) {
  // Stars can only be changed by redrawing the whole face, which also rewrites the level. The
  // level text is saved first and put back afterwards, so the 0 passed below never stays on the
  // card.
  std::string level = face->textLevel->text();
  face->SetCard(face->shown(), face->textName->text(), 0, count);
  face->textLevel->SetText(level);
}

void UI_BigCard::SetCheck(bool isOn) {
  goCheck->SetActive(isOn);
  goEntry->SetActive(isOn);
}
