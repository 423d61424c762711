/*
 * Draws a card tile in one of several modes, each with its own setter. A setter decides on the
 * gauge, hands the card to Fill or falls back to SetEmpty, and then corrects the parts that its
 * mode shows differently. Those corrections must come after Fill, because the stars, level text
 * and lock belong to the face that Fill redraws. card_idx remembers the shown card, with 0 for an
 * empty tile, and the later calls RefreshLevel, RefreshCount, SetState and SetLight work from it.
 * Ownership and copies are read from the inventory on demand.
 */
#include "frame/UI_MiddleCard.h"

#include <algorithm>

#include "data/DatabaseCard/CardData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "player/CardBaseData.h"
#include "player/CardGrowth.h"
#include "player/CardInfo.h"
#include "player/UserInfoManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"
#include "ui/UiSprites.h"

namespace {

// Without a top canvas no card counts as new.
bool IsNewCard(int cardIdx) {
  Navigation_TopCanvas* top = Navigations::top();
  return top && std::find(top->newCards.begin(), top->newCards.end(), cardIdx) != top->newCards.end();
}

std::string CardName(const DatabaseCard::CardData& row) {
  if (!TableDataManager::Exists()) return "";
  return TableDataManager::Instance()->GetLocalString(row.name_string_idx);
}

// Returns null when there is no user data, no record for the id, or a record that is not on, so
// callers need a single check for "not owned".
const CardInfo* OwnedCard(int idx) {
  if (!UserInfoManager::Instance() || !UserInfoManager::Instance()->userInfo()) return nullptr;
  const CardInfo* card = UserInfoManager::inventory().GetCard(idx);
  return card && card->isOn() ? card : nullptr;
}

// Gives 0 without table data, which SetGauge takes as nothing more to collect.
int CopiesNeeded(int grade, int enforcement) {
  if (!TableDataManager::Exists()) return 0;
  return TableDataManager::Instance()->GetCardEnforcementUpCount(grade, enforcement);
}

}  // namespace

void UI_MiddleCard::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(180, 250);
  rtSlot_ = &ui.Root().object()->transform();
  ui.Image("EmptySlot", "slot").Fill(0, 0, 0, 22).Raycast(false).Active(false)
      .Children([&] { ui.Image("Plus", "icon_plus").At(UiAlign::Center).Size(56, 56).Raycast(false); })
      .Bind("emptySlot", emptyCards[0]);
  ui.Image("EmptyCell", "item_box_0").Fill(0, 0, 0, 22).Raycast(false).Active(false)
      .Bind("emptyCell", emptyCards[1]);
  ui.Object("CardInner").Fill(0, 0, 0, 22).Bind("goCardInner", goCardInner).Children([&] {
    face = ui.Widget<UI_CardFace>("Face").Fill().object()->GetComponent<UI_CardFace>();
    ui.Image("Light", "glow_gold").Fill(-8).Raycast(false).Active(false)
        .Bind("lightForSelect", lightForSelect);
    ui.Image("State", "panel_dark").Span(0.05f, 0.42f, 0.95f, 0.58f).Raycast(false).Active(false)
        .Bind("textStateGo", textStateGo)
        .Children([&] {
          ui.Label("Text", "", Palette::kSmallSize).Fill().Bold().BestFit(10, 18)
              .TextColor(Palette::Gold()).Bind("textState", textState);
        });
    ui.Image("Subtraction", "icon_minus").At(UiAlign::TopRight, -4, -4).Size(44, 44)
        .Raycast(false).Active(false).Bind("goSubtraction", goSubtraction);
    ui.Image("Alarm", "badge").At(UiAlign::TopRight, 6, 6).Size(26, 26).Raycast(false)
        .Active(false).Bind("goAlarm", goAlarm);
  });
  ui.Image("Gauge", "gauge_back").At(UiAlign::Bottom, 0, 0).Size(170, 20).Raycast(false)
      .Bind("goGauge", goGauge)
      .Children([&] {
        ui.Image("Fill", "gauge_fill").Fill(2).Raycast(false)
            .Filled(engine::Image::FillMethod::Horizontal, 0, 0)
            .Bind("imgGaugeFilled", imgGaugeFilled);
        ui.Label("Count", "", 16).Fill().Bold().Bind("textGaugeCount", textGaugeCount);
      });
  // Over the face, whose pictures would take the press otherwise.
  ui.Button("Btn", "", ButtonStyle::Grey).Fill().Color(engine::Color::Clear()).Bind("btn", btn);
  // On a card drawn small the state takes two lines at the least size.
  face->onCompactChanged = [this](bool compact) {
    // The plate stays centred on the face: its height grows from 16% (0.42 to 0.58) to 36% (0.32
    // to 0.68) of the parent.
    engine::Transform& plate = textStateGo->transform();
    plate.SetAnchors({0.05f, compact ? 0.32f : 0.42f}, {0.95f, compact ? 0.68f : 0.58f});
  };
  // These three point at the face's own parts, so the tile and the face write to the same objects
  // and the last writer wins.
  goEnforcement = face->goStars;
  textLevel = face->textLevel;
  goLock = face->goLock;
  ui.NoteBinding("goEnforcement", goEnforcement);
  ui.NoteBinding("textLevel", textLevel->gameObject());
  ui.NoteBinding("goLock", goLock);
}

void UI_MiddleCard::SetShown(bool shown) {
  gameObject()->SetActive(shown);
}

// Five tiles to a row, counted from 0: num 7 gives column 2, row 1.
void UI_MiddleCard::SetPosNum(int num) {
  orderNum = num;
  orderVector_ = {static_cast<float>(num % 5), static_cast<float>(num / 5)};
}

// Replaces the earlier action instead of adding to it, so a reused tile does not fire an old one;
// an empty function leaves the button without a listener.
void UI_MiddleCard::SetOnClickAction(std::function<void()> action) {
  btn->onClick.RemoveAllListeners();
  if (action) btn->onClick.AddListener(std::move(action));
}

// isSlot picks which of the two empty looks appears, so it has to hold the right value before this
// call.
void UI_MiddleCard::SetEmpty() {
  card_idx = 0;
  goCardInner->SetActive(false);
  emptyCards[0]->SetActive(isSlot);
  emptyCards[1]->SetActive(!isSlot);
}

// The shared step for a tile with a card. With grey set, the face is drawn from a bare CardInfo
// made on the spot and the level is not used.
void UI_MiddleCard::Fill(const DatabaseCard::CardData& row, int level, int stars, bool grey) {
  card_idx = row.idx;
  goCardInner->SetActive(true);
  emptyCards[0]->SetActive(false);
  emptyCards[1]->SetActive(false);
  if (grey)
    face->SetCardInfo(CardInfo(row.idx, 0, 0));
  else
    face->SetCard(CardBaseData(row), CardName(row), level, stars);
  // SetCardWithoutInfo hides the frame, so it is switched back on here for a tile that changes
  // mode.
  face->imgFrame->gameObject()->SetActive(true);
  SetStars(stars);
}

// Only shows or hides the star object; the number of stars goes to the face through SetCard.
void UI_MiddleCard::SetStars(int enforcement) {
  goEnforcement->SetActive(enforcement > 0);
}

// With 12 copies of 10 needed the full sprite appears and the text reads "12/10", as the count is
// not capped. When needed is 0 the gauge also counts as full and the text is the bare number of
// copies.
void UI_MiddleCard::SetGauge(int copies, int needed) {
  bool full = needed <= 0 || copies >= needed;
  imgGaugeFilled->SetSprite(UiSprites::Get(full ? "gauge_fill_full" : "gauge_fill"));
  imgGaugeFilled->SetFillAmount(CardGrowth::CopiesFill(copies, needed));
  textGaugeCount->SetText(needed > 0 ? std::to_string(copies) + "/" + std::to_string(needed)
                                     : std::to_string(copies));
}

void UI_MiddleCard::SetCardInTroopFormation(const DatabaseCard::CardData* data) {
  // Cleared before the early returns, so a reused tile does not keep the badge of its previous
  // card.
  goAlarm->SetActive(false);
  goGauge->SetActive(data != nullptr);
  isSlot = false;
  if (!data || data->idx == 0) {
    SetEmpty();
    return;
  }
  const CardInfo* owned = OwnedCard(data->idx);
  // A card not owned is drawn grey with an empty gauge, and the text gives the copies needed at
  // enforcement 0, such as "0/10" when the table says 10.
  if (!owned) {
    Fill(*data, 0, 0, true);
    textStateGo->SetActive(false);
    textLevel->SetText("");
    imgGaugeFilled->SetFillAmount(0);
    int needed = CopiesNeeded(data->grade, 0);
    textGaugeCount->SetText("0/" + std::to_string(needed));
    goEnforcement->SetActive(false);
    return;
  }
  Fill(*data, owned->level, owned->enforcement, false);
  goLock->SetActive(false);
  textStateGo->SetActive(false);
  SetGauge(owned->count, CopiesNeeded(data->grade, owned->enforcement));
  goAlarm->SetActive(IsNewCard(data->idx));
}

// The unnamed second argument has no effect: the card is drawn in colour either way.
void UI_MiddleCard::SetCardByCardInfo(const CardInfo* info, bool, bool slot) {
  isSlot = slot;
  goGauge->SetActive(!slot);
  auto row = info ? info->data() : nullptr;
  // A record without a table row is treated like no card at all, since Fill needs the row.
  if (!info || info->idx == 0 || !row) {
    SetEmpty();
    return;
  }
  Fill(*row, info->level, info->enforcement, false);
  goLock->SetActive(false);
}

void UI_MiddleCard::SetCardWithCompound(const CardInfo* info, bool isContainCount) {
  // Comes before the empty check, so an empty tile shrinks to 0.9 as well.
  rtSlot_->SetLocalScale({0.9f, 0.9f, 1});
  goGauge->SetActive(false);
  isSlot = false;
  auto row = info ? info->data() : nullptr;
  if (!info || info->idx == 0 || !row) {
    goEnforcement->SetActive(false);
    SetEmpty();
    return;
  }
  Fill(*row, 0, 0, false);
  goLock->SetActive(false);
  // The level label doubles as the copies count in this mode; RefreshCount later rewrites the same
  // label.
  textLevel->SetText(isContainCount ? std::to_string(info->count) : "");
  goEnforcement->SetActive(false);
}

void UI_MiddleCard::SetCardWithRelationship(const CardInfo* info, int relationshipLevel) {
  goGauge->SetActive(false);
  isSlot = false;
  auto row = info ? info->data() : nullptr;
  if (!info || info->idx == 0 || !row) {
    goEnforcement->SetActive(false);
    SetEmpty();
    return;
  }
  Fill(*row, 0, info->enforcement, false);
  goLock->SetActive(false);
  textLevel->SetText("");
  // The state label appears when the relationship level has reached the card's enforcement and
  // that is still below 5. At level 3, enforcement 3 shows it and 4 does not; enforcement 5 hides
  // it at any level.
  bool holdsBack = relationshipLevel >= info->enforcement && info->enforcement < 5;
  textStateGo->SetActive(holdsBack);
  if (holdsBack && TableDataManager::Exists())
    textState->SetText(TableDataManager::Instance()->GetLocalString(kRelationshipText));
}

// The second argument's type picks the overload: true draws a grey, locked card, while the number
// 1 draws a coloured one with a star. Neither overload touches isSlot, so null data gives the
// empty look of the tile's last use.
void UI_MiddleCard::SetCardWithoutInfo(const DatabaseCard::CardData* data, bool isGray) {
  goGauge->SetActive(false);
  if (!data) {
    SetEmpty();
    return;
  }
  Fill(*data, 0, 0, isGray);
  // Has to follow Fill, which turns the frame on.
  face->imgFrame->gameObject()->SetActive(false);
  goEnforcement->SetActive(false);
  textLevel->SetText("");
  goLock->SetActive(isGray);
  textStateGo->SetActive(false);
}

void UI_MiddleCard::SetCardWithoutInfo(const DatabaseCard::CardData* data, int enforcement) {
  goGauge->SetActive(false);
  if (!data) {
    SetEmpty();
    return;
  }
  Fill(*data, 0, enforcement, false);
  face->imgFrame->gameObject()->SetActive(false);
  textLevel->SetText("");
  goLock->SetActive(false);
  textStateGo->SetActive(false);
}

// Redraws from the current inventory record after it has changed. A tile whose card is not owned
// stays as it is, and the gauge gets new values without being shown or hidden.
void UI_MiddleCard::RefreshLevel() {
  const CardInfo* owned = OwnedCard(card_idx);
  auto row = owned ? owned->data() : nullptr;
  if (!row) return;
  bool alarm = goAlarm->activeSelf();
  Fill(*row, owned->level, owned->enforcement, false);
  goLock->SetActive(false);
  SetGauge(owned->count, CopiesNeeded(row->grade, owned->enforcement));
  goAlarm->SetActive(alarm);
}

void UI_MiddleCard::RefreshCount(int compoundCount) {
  if (card_idx == 0) return;
  const CardInfo* owned = OwnedCard(card_idx);
  if (!owned || owned->count == 0) return;
  // Shows the copies left after those set aside: 12 owned with a compoundCount of 5 reads "7".
  textLevel->SetText(std::to_string(owned->count - compoundCount));
}

void UI_MiddleCard::HideGauge(bool isHide) {
  goGauge->SetActive(!isHide);
}

// Works on the card already shown, so a card setter must run first. An owned card gets the battle
// label or none; for one not owned the state is ignored, and the lock appears instead.
void UI_MiddleCard::SetState(E_CardAppointmentState state) {
  if (OwnedCard(card_idx)) {
    bool inBattle = state == E_CardAppointmentState::inBattle;
    textStateGo->SetActive(inBattle);
    if (inBattle && TableDataManager::Exists())
      textState->SetText(TableDataManager::Instance()->GetLocalString(kInBattleText));
    return;
  }
  if (card_idx != 0) goLock->SetActive(true);
  textStateGo->SetActive(false);
  textState->SetText("");
}

// Lights the tile when idx is its card and the description is open. The result is narrower than
// the light: a matching list cell lights up but returns false, and only a troop slot returns true
// and shows the remove mark. An idx of 0 clears both.
bool UI_MiddleCard::SetLight(int idx, bool isDescriptionOn) {
  if (idx == 0) {
    lightForSelect->SetActive(false);
    isSelected = false;
  } else {
    bool same = card_idx != 0 && card_idx == idx;
    lightForSelect->SetActive(isDescriptionOn && same);
    isSelected = same && isDescriptionOn ? isSlot : false;
  }
  goSubtraction->SetActive(isSelected);
  return isSelected;
}
