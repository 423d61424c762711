/*
 * Runs the draw flow from price button to reveal. OnClickGachaBtn checks the request, lets
 * GachaRules::Buy settle it, keeps the outcome in lastDraw and starts IESpawnRoutine, which plays
 * the flash, swaps the panels and turns the batch over tile by tile. isRevealing is set for the
 * length of the reveal and blocks new draws, confirming and closing; isResultPanel decides whether
 * closing goes back to the draw panel or leaves the screen. The batch is settled before the first
 * frame of the reveal, so the routine only displays what lastDraw holds.
 */
#include "screens/growth/Popup_Gacha.h"

#include <functional>

#include "app/InputManager.h"
#include "app/SoundManager.h"
#include "battle/views/shared/BattleArt.h"
#include "core/BigNumber.h"
#include "data/DatabaseCard/CardData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "player/LimitationManager.h"
#include "player/NeighbourServices.h"
#include "player/StatusManager.h"
#include "player/UserInfoManager.h"
#include "screens/growth/Popup_GachaInfomation.h"
#include "screens/growth/UI_GachaItem.h"
#include "screens/growth/UI_GachaRewardItem.h"
#include "services/PhotonChatManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

// Text ids of the chat lines, chosen by kind in Announce; each is filled with the player's name
// and then the item's.
constexpr int kCardAnnouncement = 90042;
constexpr int kWeaponAnnouncement = 90066;
constexpr int kHorseAnnouncement = 90067;

void GachaToast(int textId) {
  if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(textId);
}

// Null while there is no UserInfoManager, so both callers test the result before using it.
UserInfo* Record() {
  return UserInfoManager::Instance() ? UserInfoManager::Instance()->userInfo() : nullptr;
}

}  // namespace

void Popup_Gacha::Awake() {
  // The first screen to wake keeps the slot; a later copy leaves it alone, and OnDestroy clears it
  // only for the owner.
  if (!instance_) instance_ = this;
}

void Popup_Gacha::OnDestroy() {
  ModalScreen::OnDestroy();
  if (instance_ == this) instance_ = nullptr;
}

void Popup_Gacha::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("GachaPanel").At(UiAlign::Center, 0, -20).Size(1232, 600).Title(FrameText::Get(60001))
      .Bind("gachaPanel", gachaPanel).Children([&] {
        ui.Row("Kinds").At(UiAlign::Center, 0, -30).Size(1200, 500).Spacing(12).Children([&] {
          for (int i = 0; i < 4; ++i) {
            std::string n = std::to_string(i);
            items[i] = ui.Widget<UI_GachaItem>("Kind" + n).Size(288, 500).object()
                           ->GetComponent<UI_GachaItem>();
            // The index doubles as the kind: RefreshGachaItem and OnClickGachaBtn find an item by
            // casting the kind to int, so this order must follow E_Gacha.
            items[i]->type = static_cast<E_Gacha>(i);
            ui.NoteBinding("gachaBtns" + n, items[i]->btnDraws[0]);
            gachaBtns[i] = items[i]->btnDraws[0];
          }
        });
        ui.Button("CloseBtn", "", ButtonStyle::Grey).At(UiAlign::TopRight, -8, -6).Size(52, 52)
            .Icon("icon_close", 28).OnClick([this] { OnClickCloseBtn(); });
      });
  ui.Panel("ResultPanel").At(UiAlign::Center, 0, -20).Size(1232, 640).Active(false)
      .Bind("resultPanel", resultPanel).Children([&] {
        ScreenNode tiles = ui.Grid("Tiles", 96, 100).At(UiAlign::Top, 0, -14).Size(1200, 540)
                               .Spacing(8).ChildAlign(engine::TextAnchor::MiddleCenter);
        tilesGrid = tiles.object()->GetComponent<engine::GridLayoutGroup>();
        tiles.Children([&] {
          // All 55 tiles are made once, hidden, and reused by every batch; the reveal routine
          // hides them again before the next one.
          for (int i = 0; i < kTileCount; ++i)
            rewards.push_back(ui.Widget<UI_GachaRewardItem>("Tile" + std::to_string(i))
                                  .Active(false).object()->GetComponent<UI_GachaRewardItem>());
        });
        ui.Row("Buttons").At(UiAlign::Bottom, 0, 12).Size(1200, 72).Spacing(16)
            .ChildAlign(engine::TextAnchor::MiddleCenter).Children([&] {
              for (int i = 0; i < 3; ++i) {
                std::string n = std::to_string(i);
                ui.Button("ReGachaBtn" + n, "", ButtonStyle::Blue).Size(250, 70)
                    .OnClick([this, i] { OnClickReGachaBtn(i); }).Bind("btnRegachas" + n, btnRegachas[i])
                    .Children([&] {
                      ui.Label("Count", FrameText::Get(60010 + i), Palette::kSmallSize)
                          .At(UiAlign::Top, 0, -4).Size(230, 28).Bold().NoWrap();
                      ui.Image("Dia", "icon_dia").At(UiAlign::Bottom, -44, 6).Size(28, 28)
                          .Raycast(false);
                      ui.Label("Price", "", Palette::kSmallSize).At(UiAlign::Bottom, 16, 4)
                          .Size(120, 30).NoWrap().Bold()
                          .Bind("textRegachaPrices" + n, textRegachaPrices[i]);
                    });
              }
              ui.Button("ConfirmBtn", FrameText::Get(90040), ButtonStyle::Gold).Size(250, 70)
                  .OnClick([this] { OnClickConfirmBtn(); }).Bind("btnConfirm", btnConfirm);
            });
      });
  // The draw's flash: a burst over the cards, not a white screen.
  ui.Image("White").At(UiAlign::Center).Size(760, 760).Sprite(BattleArt::SkillBurst())
      .Color({1, 1, 1, 0}).Active(false).Bind("imgWhite", imgWhite);
  gachaInfoPopup = ui.Widget<Popup_GachaInfomation>("Popup_GachaInfomation").object()
                       ->GetComponent<Popup_GachaInfomation>();
  // Copies the pointers as they are now, so it has to come after the calls above that bind the
  // four buttons.
  activeAfterGacha = {btnRegachas[0], btnRegachas[1], btnRegachas[2], btnConfirm};
}

EscAction Popup_Gacha::ConfirmAction() {
  // Push and Remove each receive a freshly built action, so the owner and the name string must
  // stay the same in every one.
  return InputManager::Action(this, "OnClickConfirmBtn", [this] { OnClickConfirmBtn(); });
}

void Popup_Gacha::Show(bool isReShow) {
  // A show again after a result keeps the opening and its one entry.
  OpenModal({.backKey = !isReShow});
  if (InputManager* input = InputManager::Instance()) input->isStopEscape = false;
  isResultPanel = false;
  resultPanel->SetActive(false);
  gachaPanel->SetActive(true);
  imgWhite->gameObject()->SetActive(false);
  // Every kind is refilled, since a draw made before this show may have changed its level and
  // prices.
  for (int i = 0; i < 4; ++i) items[i]->Set(static_cast<E_Gacha>(i));
}

// Refills a single kind; the information popup calls it after a claim so the panel behind it stays
// current.
void Popup_Gacha::RefreshGachaItem(E_Gacha type) {
  items[static_cast<int>(type)]->Set(type);
}

// Refusals run in order: too soon or mid-reveal (silent), kind still locked, everything at
// maximum, then whatever Buy itself refuses. `order` picks one of the three batches, and `isRe`
// only changes the flash.
void Popup_Gacha::OnClickGachaBtn(E_Gacha type, int order, bool isRe) {
  float now = engine::Time::time();
  // With a draw at 10.0, a click at 11.5 is dropped and one at 12.0 passes if the reveal is over.
  // lastGachaTime starts at -1000, so the first click is never held back.
  if (now - lastGachaTime < kRequestGap || isRevealing) return;
  if (!GachaRules::IsOpen(type)) {
    if (PopupManager* popups = PopupManager::Instance())
      popups->ToastForLimit(GachaRules::UnlockValue(type));
    return;
  }
  UserInfo* record = Record();
  if (!record) return;
  // Only the all-maximum answer is handled here; any other result goes on to Buy, whose refusal is
  // shown as a toast.
  if (GachaRules::CheckDraw(*record, type, order) == GachaRules::kAllMax) {
    GachaToast(GachaRules::kAllMax);
    return;
  }
  SoundManager::Sfx(E_Sound::Effect_Tap);
  // Stamped before Buy, so a purchase refused there starts the gap too, while a click turned away
  // above does not.
  lastGachaTime = now;
  nowGachaType = type;
  GachaRules::Draw draw = GachaRules::Buy(*record, type, order);
  if (!draw.accepted()) {
    GachaToast(draw.refusal);
    return;
  }
  // The routine outlives this call and reads the batch after it has been suspended, so it needs
  // the member, not the local.
  lastDraw = draw;
  Announce(draw);
  // Escape stays stopped until SetAfterGacha or a new Show releases it.
  if (InputManager* input = InputManager::Instance()) input->isStopEscape = true;
  items[static_cast<int>(type)]->PlayShow();
  // The three repeat buttons serve every kind, so their prices are rewritten for the kind just
  // drawn.
  for (int i = 0; i < 3; ++i)
    textRegachaPrices[i]->SetText(std::to_string(GachaRules::GetPrice(type, i)));
  // Two routines at once would both write to the same tiles and panels, so the old one is stopped
  // first.
  StopRoutine(nowSpawnRoutine);
  nowSpawnRoutine = StartRoutine(IESpawnRoutine(isRe));
  SoundManager::Sfx(E_Sound::Effect_Gacha_Start);
}

std::string Popup_Gacha::AnnouncementText(int textId, const std::string& playerName,
                                          const std::string& itemName) {
  // The chat shows its lines as plain text, so the names go in as written.
  return FrameText::Get(textId, {playerName, itemName});
}

// Sends one line per id in draw.announced. Without the chat, the record or the tables it does
// nothing, and the draw itself is unaffected.
void Popup_Gacha::Announce(const GachaRules::Draw& draw) {
  PhotonChatManager* chat = PhotonChatManager::Instance;
  UserInfo* record = Record();
  if (!chat || !record || !TableDataManager::Exists()) return;
  TableDataManager* table = TableDataManager::Instance();
  std::string who = record->user.displayName.value_or("");
  for (int id : draw.announced) {
    int text = kCardAnnouncement;
    std::string name;
    // Card ids are looked up in the card table and other ids as inventory items. A card without a
    // row gets an empty name, and its line is still sent.
    if (draw.type == E_Gacha::card) {
      auto row = table->GetCard(id);
      name = row ? table->GetLocalString(row->name_string_idx) : "";
    } else {
      text = draw.type == E_Gacha::weapon ? kWeaponAnnouncement : kHorseAnnouncement;
      name = table->GetInventoryName(static_cast<E_InventoryItem>(id));
    }
    chat->SendMessageToServerBySystem(AnnouncementText(text, who, name), false);
  }
}

void Popup_Gacha::SetStartGacha() {
  isRevealing = true;
  NeighbourServices::ruleScreens().SetTutorial();
  // One confirm entry for the result panel, however many batches follow.
  InputManager::Remove(ConfirmAction());
  InputManager::Push(ConfirmAction());
  // With the repeat and confirm buttons hidden, the result panel offers nothing to press until
  // SetAfterGacha brings them back.
  for (engine::GameObject* object : activeAfterGacha) object->SetActive(false);
}

// Undoes SetStartGacha except for the confirm entry, which stays until the player confirms or
// closes the result.
void Popup_Gacha::SetAfterGacha() {
  for (engine::GameObject* object : activeAfterGacha) object->SetActive(true);
  if (InputManager* input = InputManager::Instance()) input->isStopEscape = false;
  isRevealing = false;
}

engine::Routine Popup_Gacha::IESpawnRoutine(bool isRe) {
  SetStartGacha();
  for (UI_GachaRewardItem* tile : rewards) tile->gameObject()->SetActive(false);
  // The panels are swapped only after the flash has finished; until then the panel the draw was
  // started from stays up.
  co_await GachaReveal::IEFlash(imgWhite, isRe, lastDraw.type == E_Gacha::card);
  isResultPanel = true;
  resultPanel->SetActive(true);
  gachaPanel->SetActive(false);
  std::vector<GachaReveal::Item> shown;
  const TableDataManager* table = TableDataManager::Exists() ? TableDataManager::Instance() : nullptr;
  for (size_t i = 0; i < lastDraw.items.size(); ++i) {
    GachaReveal::Item item;
    item.idx = lastDraw.items[i];
    item.isCard = lastDraw.type == E_Gacha::card;
    // isNew may be shorter than items; a tile past its end counts as not new.
    item.isNew = i < lastDraw.isNew.size() && lastDraw.isNew[i];
    if (item.isCard) {
      auto row = table ? table->GetCard(item.idx) : nullptr;
      item.grade = row ? static_cast<E_Grade>(row->grade) : E_Grade::none;
    } else if (lastDraw.type != E_Gacha::treasure) {
      item.grade = GachaRules::GetItemGrade(item.idx);
    }
    shown.push_back(item);
  }
  // Cell size and column count must be set before the tiles are turned over, because they depend
  // on this batch's size.
  LayTiles(shown.size());
  std::function<void()> tapSound = [] { SoundManager::Sfx(E_Sound::Effect_Gacha); };
  co_await GachaReveal::IERevealItems(rewards, shown, speeds, tapSound, nullptr);
  SetAfterGacha();
}

void Popup_Gacha::LayTiles(size_t count) {
  // A short batch gets big tiles in rows of six; the 55 batch fills five rows of eleven.
  bool small = count > 12;
  float width = small ? 96 : 150;
  float gap = small ? 8 : 24;
  tilesGrid->SetCellSize({width, small ? 100 : width * 1.25f});
  tilesGrid->SetSpacing({gap, gap});
  tilesGrid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  tilesGrid->SetConstraintCount(small ? 11 : 6);
}

void Popup_Gacha::OnClickReGachaBtn(int order) {
  // Goes through the same checks and payment as a first draw, for the kind last requested.
  OnClickGachaBtn(nowGachaType, order, true);
}

void Popup_Gacha::OnClickInfoBtn(int gachaType) {
  gachaInfoPopup->Show(static_cast<E_Gacha>(gachaType));
}

void Popup_Gacha::OnClickConfirmBtn() {
  if (isRevealing) return;
  // The entry pushed by SetStartGacha has to go before the draw panel returns, or it would remain
  // with no result to confirm.
  InputManager::Remove(ConfirmAction());
  SoundManager::Sfx(E_Sound::Effect_Tap);
  Show(true);
}

// Also the back key's action. From the result panel it does what confirming does; only from the
// draw panel does it refresh the top bar, the alarm and the player's status and close the screen.
void Popup_Gacha::OnClickCloseBtn() {
  if (isRevealing) return;
  if (isResultPanel) {
    SoundManager::Sfx(E_Sound::Effect_Tap);
    InputManager::Remove(ConfirmAction());
    Show(true);
    return;
  }
  NeighbourServices::screens().RefreshTopBar();
  // Drawn cards may have completed a relationship.
  if (Navigation_TopCanvas* top = Navigations::top()) top->RefreshAlarm(E_Alarm::collection);
  if (InputManager* input = InputManager::Instance()) input->isStopEscape = false;
  if (StatusManager::Exists()) StatusManager::Instance()->UpdateStatus();
  CloseModal();
}
