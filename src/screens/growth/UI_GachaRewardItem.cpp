/*
 * Shows a draw result and holds back the face of the two flared grades until the glow has begun.
 * SetCard and SetItem either show the face at once, or hide both faces, store the reveal in
 * onEvent and start the flare through SetTrigger. The flare routine calls SetDisplay halfway,
 * which runs the stored action, so onEvent must be set before SetTrigger.
 */
#include "screens/growth/UI_GachaRewardItem.h"

#include "data/DatabaseCard/CardData.h"
#include "data/TableDataManager.h"
#include "data/TextTable.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "player/GachaRules.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"
#include "ui/UI_ItemCell.h"

void UI_GachaRewardItem::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(120, 160);
  ui.Object("Square").Fill().Bind("rtItemSquare", rtItemSquare).Children([&] {
    ui.Image("Flare", "glow").Fill(-4).Color(Palette::Gold()).Raycast(false).Active(false)
        .Bind("imgFlare", imgFlare);
    ui.Widget<UI_CardFace>("Card").Fill(2).Active(false).Bind("card", card);
    ui.Widget<UI_ItemCell>("Other").Fill(2, 2, 2, -28).Active(false).Bind("other", other)
        .Bind("otherCell", otherCell);
    ui.Label("New", TextTable::Get(125505), Palette::kSmallSize).At(UiAlign::TopRight, -2, -2)
        .Size(56, 26)
        .Bold().TextColor(Palette::Bad()).Active(false).Bind("goAlarm", goAlarm);
  });
}

bool UI_GachaRewardItem::faceShown() const {
  return card->gameObject()->activeSelf() || other->activeSelf();
}

void UI_GachaRewardItem::SetTrigger(const std::string& trigger, E_Grade grade) {
  lastTrigger = trigger;
  // Ends a flare still in progress before the next one starts, so that two routines don't switch
  // the same glow on and off against each other.
  StopRoutine(flareRoutine);
  imgFlare->SetColor(Palette::Grades()[std::clamp(static_cast<int>(grade), 1, 6) - 1]);
  flareRoutine = StartRoutine(IEFlare());
}

// Runs for 0.5 seconds in all: glow and enlarged tile at 0, SetDisplay at 0.25 when the tile is
// due back at size 1, glow off at 0.5.
engine::Routine UI_GachaRewardItem::IEFlare() {
  imgFlare->gameObject()->SetActive(true);
  // A small pop: the glow, not the size, tells the grade.
  rtItemSquare->SetLocalScale({1.08f, 1.08f, 1});
  engine::Tweens::DOScale(*rtItemSquare, 1.0f, kFlareSeconds);
  co_await engine::WaitForSeconds{kFlareSeconds};
  SetDisplay();
  co_await engine::WaitForSeconds{kFlareSeconds};
  imgFlare->gameObject()->SetActive(false);
}

void UI_GachaRewardItem::SetCard(int idx, E_Grade defaultGrade) {
  goAlarm->SetActive(false);
  rtItemSquare->SetLocalScale({1, 1, 1});
  card->SetCardIdx(idx);
  // A card missing from the tables gets grade none, so its face is not held back.
  auto row = TableDataManager::Exists() ? TableDataManager::Instance()->GetCard(idx) : nullptr;
  E_Grade grade = row ? static_cast<E_Grade>(row->grade) : E_Grade::none;
  if (grade == E_Grade::superSpecialRare || grade == E_Grade::ultraRare) {
    card->gameObject()->SetActive(false);
    other->SetActive(false);
    onEvent = [this] { card->gameObject()->SetActive(true); };
    SetTrigger(grade == E_Grade::ultraRare ? "UR" : "SSR", grade);
    return;
  }
  card->gameObject()->SetActive(true);
  other->SetActive(false);
  // A default of none means there is no base grade to compare with, hence no flare. Otherwise a
  // card above its base gets one while its face is already visible.
  if (defaultGrade != E_Grade::none && defaultGrade < grade) SetTrigger("CompoundSuccess", grade);
}

void UI_GachaRewardItem::SetItem(E_InventoryItem type, bool isAlarm) {
  rtItemSquare->SetLocalScale({1, 1, 1});
  E_Grade grade = GachaRules::GetItemGrade(static_cast<int>(type));
  // The cell is given normal in place of none, yet the test below uses the grade as it was looked
  // up.
  otherCell->SetItem(type, BigInteger(1), grade == E_Grade::none ? E_Grade::normal : grade);
  otherCell->SetCountHidden(true);
  goAlarm->SetActive(isAlarm);
  if (grade == E_Grade::superSpecialRare || grade == E_Grade::ultraRare) {
    card->gameObject()->SetActive(false);
    other->SetActive(false);
    onEvent = [this] { other->SetActive(true); };
    SetTrigger(grade == E_Grade::ultraRare ? "UR" : "SSR", grade);
    return;
  }
  card->gameObject()->SetActive(false);
  other->SetActive(true);
}

void UI_GachaRewardItem::SetDisplay() {
  // Calling an empty std::function throws, so a tile with no stored action must skip the call.
  if (onEvent) onEvent();
}
