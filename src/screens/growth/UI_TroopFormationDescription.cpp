/*
 * Shows the selected card with its prices, skill and stamps, and runs the card's level-up,
 * enforcement and stamp change. SetCardDescriptionByInventoryItem and SetNoCard choose what
 * nowItem points to, and the button handlers work on it; isNoCard keeps level-up, enforcement,
 * lock and stamp change from acting on a card the player lacks. CardGrowth and CardStampRules
 * decide and change the card, after which this panel repaints itself and tells popup, when there
 * is one, to refresh its currency. Enforcement and some stamp changes go through a question first,
 * so their work sits in EnforcementUp and Reroll, called back on consent.
 */
#include "screens/growth/UI_TroopFormationDescription.h"

#include <nlohmann/json.hpp>

#include "app/SoundManager.h"
#include "app/SystemManager.h"
#include "core/E_DisplayType.h"
#include "data/Database/StatusData.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/RowLookup.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Question.h"
#include "player/CardStampRules.h"
#include "player/E_Currency.h"
#include "player/CardGrowth.h"
#include "player/NeighbourServices.h"
#include "player/QuestManager.h"
#include "player/SceneCommands.h"
#include "player/StatusManager.h"
#include "player/UserInfoManager.h"
#include "screens/growth/CardScreenText.h"
#include "screens/growth/CardSlot.h"
#include "screens/growth/GrowthPopups.h"
#include "screens/growth/Popup_Enforcement.h"
#include "screens/growth/Popup_StampInfo.h"
#include "screens/growth/Popup_TroopFormationNew.h"
#include "screens/growth/UI_TroopFormationStampBox.h"
#include "screens/growth/UI_SkillDetail.h"
#include "services/PhotonChatManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "frame/UI_BigCard.h"
#include "ui/HoldToRepeat.h"
#include "ui/UiSprites.h"

namespace {

std::string StatusText(const DatabaseCard::CardData& row, float value) {
  auto status = Tabrel::QX::RowLookup::Find(Database::StatusData::StatusDataMap, row.status_idx);
  if (!status) return "";
  return SystemManager::GetDisplayNumber(value, static_cast<E_DisplayType>(status->display_type));
}

std::string StatusName(const DatabaseCard::CardData& row) {
  auto status = Tabrel::QX::RowLookup::Find(Database::StatusData::StatusDataMap, row.status_idx);
  return status ? CardScreenText::Get(status->name_idx) : "";
}

// Works on the text of the number, so its size doesn't matter. A comma follows a digit when the
// digits left after it are a multiple of three: in 1234567 that happens after 1 and 4. A minus
// sign is skipped, or -123 would become -,123.
std::string Grouped(const BigInteger& value) {
  std::string digits = value.ToString();
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out += digits[i];
    int left = n - 1 - i;
    if (left > 0 && left % 3 == 0 && digits[i] != '-') out += ',';
  }
  return out;
}

const char* StoneIcon(E_Currency c) {
  if (c == E_Currency::BlueEnchantStone) return "icon_stone_blue";
  if (c == E_Currency::GreenEnchantStone) return "icon_stone_green";
  return "icon_stone_red";
}

}  // namespace

void UI_TroopFormationDescription::Build(ScreenBuilder& ui) {
  ui.Root().Fill();
  bigCard = ui.Widget<UI_BigCard>("BigCard").At(UiAlign::TopLeft, 10, -10).Size(180, 240)
                .object()->GetComponent<UI_BigCard>();
  ui.Label("Name", "", 22).At(UiAlign::TopLeft, 200, -12).Size(196, 36).Bold().BestFit(12, 22)
      .Align(engine::TextAnchor::MiddleLeft).Bind("textName", textName);
  ui.Label("Level", "", 20).At(UiAlign::TopLeft, 200, -50).Size(240, 30)
      .Align(engine::TextAnchor::MiddleLeft).Bind("textLevel", textLevel);
  ui.Label("HoldTitle", "", 17).At(UiAlign::TopLeft, 200, -84).Size(240, 28).BestFit(10, 17)
      .Align(engine::TextAnchor::MiddleLeft).Bind("textHoldTitle", textHoldTitle);
  ui.Label("StatusBuffValue", "", 17).At(UiAlign::TopLeft, 200, -112).Size(240, 28)
      .TextColor(Palette::Good()).Align(engine::TextAnchor::MiddleLeft)
      .Bind("textStatusBuffValue", textStatusBuffValue);
  ui.Image("CountBack", "gauge_back").At(UiAlign::TopLeft, 200, -150).Size(230, 26).Raycast(false)
      .Children([&] {
        ui.Image("CountFill", "gauge_fill").Fill(2).Raycast(false)
            .Filled(engine::Image::FillMethod::Horizontal, 0, 0)
            .Bind("imgCardCountFilled", imgCardCountFilled);
        ui.Label("Count", "", 16).Fill().Bold().Bind("cardCount", cardCount);
      });
  skillDetail = ui.Widget<UI_SkillDetail>("SkillDetail").At(UiAlign::TopLeft, 10, -258)
                    .Size(430, 88).object()->GetComponent<UI_SkillDetail>();
  // Three cells of 142 with two gaps of 6 make up the width of 438. The sixth cell starts at x =
  // 10 + 2 * 148 = 306 and y = -350 - 48 = -398, the position DiceCell is given below, so the two
  // have to change together.
  ui.Grid("Stamps", 142, 42).At(UiAlign::TopLeft, 10, -350).Size(438, 90).Spacing(6).Children([&] {
    for (int i = 0; i < CardInfo::kStampCount; ++i) {
      stampBoxes[i] = ui.Widget<UI_TroopFormationStampBox>("StampBox" + std::to_string(i))
                          .Bind("stampBoxes" + std::to_string(i), stampBoxes[i]).object()
                          ->GetComponent<UI_TroopFormationStampBox>();
      stampBoxes[i]->owner = this;
      stampBoxes[i]->order = i;
    }
  });
  // Where the sixth box would be, whatever the card's grade.
  ui.Object("DiceCell").At(UiAlign::TopLeft, 306, -398).Size(142, 42).Children([&] {
    ScreenNode dice = ui.Button("DiceBtn", "", ButtonStyle::Green).At(UiAlign::Left, 0, 0)
                          .Size(96, 42).Bind("goDiceChangeBtn1", goDiceChangeBtn[1]);
    holdDice = dice.object()->AddComponent<HoldToRepeat>();
    holdDice->onRepeat = [this] { return OnClickChangeBtn(); };
    dice.Children([&] {
      // Index 1 is the button itself and index 0 this dark cover over it. The cover lets presses
      // through, so a greyed button still reaches OnClickChangeBtn, which can tell the player why
      // it refused.
      ui.Image("Off").Fill().Color(Palette::Hex(0x4A5060)).Raycast(false).Active(false)
          .Bind("goDiceChangeBtn0", goDiceChangeBtn[0]);
      ui.Image("Dice", "icon_dice").At(UiAlign::Left, 6, 0).Size(26, 26).Raycast(false);
      engine::Text* price = nullptr;
      ui.Label("Price", "", 16).Fill(34, 2, 4, 2).Bold().BestFit(9, 16).Bind("textDice0", price);
      textDice.push_back(price);
    });
    ui.Button("InfoBtn", "?", ButtonStyle::Grey).At(UiAlign::Right, 0, 0).Size(42, 42)
        .OnClick([this] { OnClickInfoBtn(); });
  });
  ScreenNode levelUp = ui.Button("LevelUpBtn", "", ButtonStyle::Green)
                          .At(UiAlign::BottomLeft, 10, 10).Size(210, 84)
                          .Bind("btnLevelUp", btnLevelUp);
  holdLevelUp = levelUp.object()->AddComponent<HoldToRepeat>();
  holdLevelUp->onRepeat = [this] { return OnClickLevelUp(); };
  levelUp.Children([&] {
        ui.Label("Title", CardScreenText::Get(125514), 18).Span(0, 0.5f, 1, 1).Bold().Plain();
        ui.Image("Currency", "icon_stone_red").At(UiAlign::BottomLeft, 14, 8).Size(30, 30)
            .Raycast(false).Bind("imgLevelUpCurrency", imgLevelUpCurrency);
        ui.Label("Price", "", 18).Span(0.22f, 0, 1, 0.5f).Bold().BestFit(10, 18)
            .Bind("textLevelUp", textLevelUp);
      });
  // Shares its place with LevelUpBtn, as CompoundBtn does with EnforcementBtn below; the two
  // setters decide which of each pair is seen.
  ui.Button("LevelUpMaxBtn", "MAX", ButtonStyle::Grey).At(UiAlign::BottomLeft, 10, 10)
      .Size(210, 84).Interactable(false).Active(false).Bind("btnLevelUpMax", btnLevelUpMax);
  ui.Button("EnforcementBtn", "", ButtonStyle::Gold).At(UiAlign::BottomLeft, 230, 10)
      .Size(210, 84).OnClick([this] { OnClickEnforcementBtn(); })
      .Bind("btnEnforcementUp", btnEnforcementUp).Children([&] {
        ui.Label("Title", CardScreenText::Get(13001), 18).Span(0, 0.5f, 1, 1).Bold().BestFit(10, 18);
        ui.Image("Pearl", "icon_pearl").At(UiAlign::BottomLeft, 14, 8).Size(30, 30).Raycast(false);
        ui.Label("Price", "", 18).Span(0.22f, 0, 1, 0.5f).Bold().BestFit(10, 18)
            .Bind("textEnforcementUp", textEnforcementUp);
      });
  ui.Button("CompoundBtn", CardScreenText::Get(20005), ButtonStyle::Blue)
      .At(UiAlign::BottomLeft, 230, 10).Size(210, 84).Active(false)
      .OnClick([this] { OnClickCompoundBtn(); }).Bind("btnCompound", btnCompound);
}

// Fills the panel from a card in the inventory and keeps the pointer, so the card must outlive its
// stay here. A null item or one without a table row leads to the empty state. isAfterEnforcementUp
// keeps the star trigger that EnforcementUp has just set.
void UI_TroopFormationDescription::SetCardDescriptionByInventoryItem(CardInfo* item,
                                                                   bool isAfterEnforcementUp) {
  nowItem = item;
  auto row = item ? item->data() : nullptr;
  if (!item || !row) {
    nowItem = nullptr;
    isNoCard = true;
    bigCard->gameObject()->SetActive(false);
    textName->SetText("");
    cardCount->SetText("");
    textLevel->SetText("");
    // The buttons stay visible with no card; their handlers return at once because isNoCard is
    // set.
    btnEnforcementUp->SetActive(true);
    btnLevelUp->SetActive(true);
    btnCompound->SetActive(false);
    btnLevelUpMax->SetActive(false);
    RefreshStamps();
    return;
  }
  isNoCard = false;
  bigCard->gameObject()->SetActive(true);
  bigCard->SetCardByInventoryItem(*item, false);
  textName->SetText("<color=#" + CardScreenText::GradeHex(row->grade) + ">[" +
                    CardScreenText::GradeName(row->grade) + "]</color> <color=#FFFFFF>" +
                    CardScreenText::Get(row->name_string_idx) + "</color>");
  CardGrowth::CardPrices p = CardGrowth::PricesOf(*item);
  textLevel->SetText("Lv." + std::to_string(item->level) + "/" + std::to_string(p.cap));
  bool last = item->enforcement >= CardGrowth::kMaxEnforcement;
  btnEnforcementUp->SetActive(!last);
  btnCompound->SetActive(last);
  // These two are exact opposites: MAX replaces the level-up button only at the last enforcement
  // with the level at its cap. A card at the cap of an earlier enforcement keeps the button, and
  // pressing it brings the toast from OnClickLevelUp.
  btnLevelUp->SetActive(!last || item->level < p.cap);
  btnLevelUpMax->SetActive(last && item->level >= p.cap);
  if (!isAfterEnforcementUp) starTrigger = "idle" + std::to_string(item->enforcement);
  // SetNoCard dims this label and the skill text on the same widgets, so both are set back to
  // white here.
  textHoldTitle->SetColor(engine::Color::White());
  // Level 1 gives the start value, hence level - 1. With a start of 10 and a step of 2, level 5
  // shows 10 + 2 * 4 = 18, and the label below shows level 6 as 10 + 2 * 5 = 20, or nothing once
  // finalCap is reached.
  textHoldTitle->SetText(
      StatusName(*row) + " +" +
      StatusText(*row, row->own_value_start + row->own_value_levelup * (item->level - 1)));
  textStatusBuffValue->SetText(
      item->level < p.finalCap
          ? StatusText(*row, row->own_value_start + row->own_value_levelup * item->level)
          : "");
  // Zero copies needed means there is no further step to collect for, so the gauge reads MAX with
  // the full sprite.
  if (p.copiesNeeded > 0) {
    cardCount->SetText(std::to_string(item->count) + "/" + std::to_string(p.copiesNeeded));
    imgCardCountFilled->SetSprite(
        UiSprites::Get(item->count < p.copiesNeeded ? "gauge_fill" : "gauge_fill_full"));
  } else {
    cardCount->SetText("MAX");
    imgCardCountFilled->SetSprite(UiSprites::Get("gauge_fill_full"));
  }
  imgCardCountFilled->SetFillAmount(CardGrowth::CopiesFill(item->count, p.copiesNeeded));
  RefreshStamps();
  imgLevelUpCurrency->SetSprite(UiSprites::Get(StoneIcon(p.levelUpCurrency)));
  textLevelUp->SetText(Grouped(p.levelUpPrice));
  textEnforcementUp->SetText(Grouped(p.upgradePrice));
  RefreshCardSkill();
  skillDetail->textDescription->SetColor(engine::Color::White());
}

// Shows a card the player doesn't own. nowItem points at the member notOwned, which lives as long
// as the panel, so the skill, stamps and info button can read it like an owned card, while
// isNoCard stops the handlers that would change it.
void UI_TroopFormationDescription::SetNoCard(int cardIdx) {
  isNoCard = true;
  notOwned = CardInfo(cardIdx, 0, 0);
  nowItem = &notOwned;
  btnCompound->SetActive(false);
  btnEnforcementUp->SetActive(false);
  btnLevelUp->SetActive(false);
  btnLevelUpMax->SetActive(false);
  auto row = notOwned.data();
  if (!row) return;
  bigCard->gameObject()->SetActive(true);
  bigCard->SetCardNo(*row);
  textLevel->SetText("");
  textName->SetText("<color=#" + CardScreenText::GradeHex(row->grade) + ">[" +
                    CardScreenText::GradeName(row->grade) + "]</color> <color=#999999>" +
                    CardScreenText::Get(row->name_string_idx) + "</color>");
  textHoldTitle->SetText(StatusName(*row));
  textHoldTitle->SetColor({0.47f, 0.53f, 0.6f, 1});
  textStatusBuffValue->SetText(StatusText(*row, row->own_value_start));
  starTrigger = "upgrade_idle_0";
  int needed = TableDataManager::Exists()
                   ? TableDataManager::Instance()->GetCardEnforcementUpCount(row->grade, 0)
                   : 0;
  cardCount->SetText(needed > 0 ? "0/" + std::to_string(needed) : "MAX");
  imgCardCountFilled->SetFillAmount(0);
  RefreshCardSkill();
  skillDetail->textDescription->SetColor(Palette::Muted());
  RefreshStamps();
}

bool UI_TroopFormationDescription::OnClickLevelUp() {
  UserInfo* record = CardScreenText::Record();
  if (isNoCard || !nowItem || !record) return false;
  CardGrowth::Result r = CardGrowth::LevelUp(*record, *nowItem);
  if (r == CardGrowth::Result::atCap) {
    auto row = nowItem->data();
    CardScreenText::Toast(row && row->grade == 5 ? 20019 : 10120);
    return false;
  }
  if (r != CardGrowth::Result::ok) {
    CardScreenText::Toast(10117);
    return false;
  }
  NeighbourServices::quests().SetQuestData(E_Quest::cardLevelUp, 1);
  bigCard->SetLevelUp();
  SetCardDescriptionByInventoryItem(nowItem, false);
  if (popup) popup->RefreshCurrency();
  if (StatusManager::Exists()) StatusManager::Instance()->UpdateStatus();
  return true;
}

// Copies from 100 up are cut to 99+: with 20 needed, 99 copies read 99 / 20, while 100 read 99+ /
// 20.
std::string UI_TroopFormationDescription::CopiesText(int copies, int needed) {
  return (copies >= 100 ? std::string("99+") : std::to_string(copies)) + " / " +
         std::to_string(needed);
}

void UI_TroopFormationDescription::OnClickEnforcementBtn() {
  UserInfo* record = CardScreenText::Record();
  if (isNoCard || !nowItem || !record) return;
  // A check without payment, so the question opens only for a card that can be enforced now.
  // EnforcementUp looks at the result of Upgrade again on consent, since the card or the pearls
  // may have changed in between.
  switch (CardGrowth::CheckUpgrade(*record, *nowItem)) {
    case CardGrowth::Result::atCap: CardScreenText::Toast(20019); return;
    case CardGrowth::Result::belowCap: CardScreenText::Toast(13003); return;
    case CardGrowth::Result::copiesShort: CardScreenText::Toast(10116); return;
    case CardGrowth::Result::pearlsShort: CardScreenText::Toast(10118); return;
    case CardGrowth::Result::ok: break;
    default: return;
  }
  CardGrowth::CardPrices p = CardGrowth::PricesOf(*nowItem);
  if (Popup_Enforcement* confirm = GrowthPopups::Get(enforcement_, "Popup_Enforcement"))
    confirm->SetCard(nowItem->idx, CopiesText(nowItem->count, p.copiesNeeded),
                     p.upgradePrice.ToString(), [this] { EnforcementUp(); });
}

// Takes the enforcement before the upgrade and adds one itself: 2 before gives three stars.
// Passing the new value would show one too many.
std::string UI_TroopFormationDescription::UpgradeAnnouncement(const std::string& displayName,
                                                              const std::string& cardName,
                                                              int enforcementBefore) {
  std::string stars;
  for (int i = 0; i < enforcementBefore + 1; ++i) stars += CardScreenText::Get(90044);
  return CardScreenText::Get(90043, {displayName, cardName, stars});
}

void UI_TroopFormationDescription::EnforcementUp() {
  UserInfo* record = CardScreenText::Record();
  if (isNoCard || !nowItem || !record) return;
  auto row = nowItem->data();
  // Read before Upgrade, which raises the card's enforcement; the announcement needs the old value
  // and the star trigger below the new one.
  int before = nowItem->enforcement;
  BigInteger paid;
  if (CardGrowth::Upgrade(*record, *nowItem, paid) != CardGrowth::Result::ok) return;
  if (row && row->grade == 5 && PhotonChatManager::Instance)
    PhotonChatManager::Instance->SendMessageToServerBySystem(
        UpgradeAnnouncement(record->user.displayName.value_or(""),
                            CardScreenText::Get(row->name_string_idx), before),
        false);
  starTrigger = "upgrade" + std::to_string(nowItem->enforcement);
  // Has to follow Upgrade, because it passes the card's new enforcement on to the stamp rules, and
  // come before the repaint that draws the stamps.
  FillEmptyStamp();
  // type_id is the grade plus 5, so grade 3 logs 8 and a missing row logs 5. The price goes in as
  // text, which keeps big values exact.
  nlohmann::ordered_json log = {
      {"type", 2}, {"type_id", (row ? row->grade : 0) + 5}, {"count", paid.ToString()}};
  NeighbourServices::economyLog().LogPearlData(log);
  SoundManager::Sfx(E_Sound::Effect_LevelUp);
  if (popup) {
    popup->RefreshSlot();
    // true keeps the upgrade trigger set above; false would put the idle one in its place.
    SetCardDescriptionByInventoryItem(nowItem, true);
    popup->RefreshCurrency();
    popup->RefreshSort();
    popup->SetState(true, false);
    popup->isChanged = true;
  } else {
    SetCardDescriptionByInventoryItem(nowItem, true);
  }
}

void UI_TroopFormationDescription::OnClickCompoundBtn() {
  if (popup) popup->OnClickClose();
  if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(E_Popup::collection);
  SceneCommands::openers().OpenCompoundTab();
}

void UI_TroopFormationDescription::RefreshCardSkill() {
  if (!nowItem) return;
  auto row = nowItem->data();
  auto skill = row ? Tabrel::QX::RowLookup::Find(DatabaseSkill::SkillData::SkillDataMap, row->skill_idx) : nullptr;
  skillDetail->Set(skill, *nowItem);
}

// Repaints the stamp boxes and the change button from nowItem. A box past UsedBoxes is hidden, a
// used one with a stamp shows it, and a used one without shows the null look. With no card, used
// and price are 0, so the boxes all disappear and the change is off.
void UI_TroopFormationDescription::RefreshStamps() {
  const CardInfo* card = nowItem;
  int used = card ? CardStampRules::UsedBoxes(*card) : 0;
  int price = card ? CardStampRules::Price(*card) : 0;
  const UserInfo::User* user = UserInfoManager::user();
  bool canChange = card && price > 0 && user && user->IsPurchasable(E_Currency::Dice, price) &&
                   CardStampRules::IsOwned(*card);
  for (engine::Text* text : textDice) text->SetText(Grouped(BigInteger(price)));
  for (int o = 0; o < CardInfo::kStampCount; ++o) {
    UI_TroopFormationStampBox* box = stampBoxes[o];
    if (o >= used) {
      box->gameObject()->SetActive(false);
      continue;
    }
    // The size is tested first because the list may be shorter than the used boxes; idx 0 marks a
    // box without a stamp.
    bool filled = o < static_cast<int>(card->stamps.size()) && card->stamps[o].idx != 0;
    if (filled)
      box->Set(card->stamps[o], canChange, o);
    else
      box->SetNull(true, o);
  }
  goDiceChangeBtn[0]->SetActive(!canChange);
}

void UI_TroopFormationDescription::OnClickLock(int order) {
  if (!nowItem || isNoCard) return;
  if (CardStampRules::ToggleLock(*nowItem, order)) RefreshStamps();
}

// True means Reroll was called at once and the hold may go on. AskFirst answers false although a
// reroll may follow, so holding stops while the question is open.
bool UI_TroopFormationDescription::OnClickChangeBtn() {
  if (!nowItem || isNoCard) return false;
  switch (CardStampRules::Check(*nowItem)) {
    case CardStampRules::ChangeResult::NotOwned: return false;
    case CardStampRules::ChangeResult::AllLocked: CardScreenText::Toast(40011); return false;
    case CardStampRules::ChangeResult::CannotPay: CardScreenText::Toast(10119); return false;
    case CardStampRules::ChangeResult::AskFirst: {
      Popup_Question* question = PopupManager::question();
      if (!question) return false;
      Popup_TroopFormationNew* screen = popup;
      // The card slots are hidden while the question is open; its second callback shows them
      // again. screen is a copy of popup, so that callback doesn't read this panel.
      if (screen)
        for (CardSlot* slot : screen->slots) slot->TempHide(true);
      question->ShowStampChange([this] { Reroll(); }, [screen] {
        if (screen)
          for (CardSlot* slot : screen->slots) slot->TempHide(false);
      });
      return false;
    }
    case CardStampRules::ChangeResult::Done: break;
  }
  Reroll();
  return true;
}

void UI_TroopFormationDescription::Reroll() {
  if (!nowItem || CardStampRules::Reroll(*nowItem) != CardStampRules::ChangeResult::Done) return;
  int used = CardStampRules::UsedBoxes(*nowItem);
  // Locked stamps keep their value in a reroll, so their boxes don't play the animation.
  for (int o = 0; o < used; ++o)
    if (!nowItem->stamps[o].isLocked) stampBoxes[o]->ShowAni();
  RefreshStamps();
  if (popup) popup->RefreshCurrency();
  // Stamps count towards the stats at once.
  if (StatusManager::Exists()) StatusManager::Instance()->UpdateStatus();
}

void UI_TroopFormationDescription::FillEmptyStamp() {
  if (nowItem) CardStampRules::FillEmptyStamp(*nowItem, nowItem->enforcement);
}

void UI_TroopFormationDescription::OnClickInfoBtn() {
  // An unowned card finds its row through notOwned; without a row the info falls back to grade 1.
  auto row = nowItem ? nowItem->data() : nullptr;
  Popup_StampInfo* info = GrowthPopups::Get(stampInfo_, "Popup_StampInfo");
  if (!info) return;
  Popup_TroopFormationNew* screen = popup;
  // Set before the popup is shown, so that closing it undoes the SetTempArrow(false) at the end.
  info->onCardClose = [screen] {
    if (screen) screen->SetTempArrow(true);
  };
  info->ShowCard(row ? row->grade : 1);
  if (screen) screen->SetTempArrow(false);
}
