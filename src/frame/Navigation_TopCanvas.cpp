/*
 * Builds and drives the top bar: profile, currency cells, menus, battle buttons and badges. Build
 * creates the widgets and binds the member pointers, Awake then gives the icons their looks and
 * handlers, and Start shows the player's data, so each step relies on the one before.
 * SetDisplayType picks the cells and layout for a screen, and the refresh methods copy the current
 * user record into the widgets. Click handlers check locks and popup state where they need to,
 * then open a popup or call a scene command. cellItems_ remembers each cell's currency for
 * refreshes, plus buttons and goal positions.
 */
#include "frame/Navigation_TopCanvas.h"

#include <algorithm>

#include "app/IllustManager.h"
#include "app/InputManager.h"
#include "app/SystemManager.h"
#include "core/BigInteger.h"
#include "core/BigNumber.h"
#include "core/DateTime.h"
#include "data/DatabaseUser/UserTierData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/E_Popup.h"
#include "app/SoundManager.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "frame/UI_BuffBox.h"
#include "frame/UI_NaviIcon.h"
#include "player/E_Quest.h"
#include "player/E_StoreBuff.h"
#include "player/MissingNeighbour.h"
#include "player/NeighbourServices.h"
#include "player/PlayerLevelUp.h"
#include "player/SceneCommands.h"
#include "player/UserInfoManager.h"
#include "services/FirebaseManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/StyleManager.h"
#include "ui/UI_CurrencyCell.h"
#include "ui/UiPortrait.h"
#include "ui/UiSprites.h"

namespace {

constexpr const char* kStageScene = "Stage_v1";
// Passed to RefreshExp in place of a rate to make it work the gauge out from the user's exp; a
// gauge fraction is not negative, so -1 can't be mistaken for one.
constexpr float kNoRate = -1;

// The bar's animators: a level-up pulse on a trigger, an on/off switch.
std::shared_ptr<const engine::AnimatorController> BarController() {
  // The static local builds the controller on the first call, and every later animator shares it,
  // so a parameter added here reaches the profile, level-up and auto animators alike.
  static auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters = {{"LevelUp", engine::AnimatorParameterType::Trigger, 0},
                     {"isOn", engine::AnimatorParameterType::Bool, 0}};
    c->states = {engine::AnimatorState{"Idle", {}, 1}};
    return c;
  }();
  return controller;
}

engine::Animator* AddAnimator(engine::GameObject* object) {
  auto* animator = object->AddComponent<engine::Animator>();
  animator->SetController(BarController());
  return animator;
}

bool InStage() {
  return engine::SceneManager::activeSceneName() == kStageScene;
}

PopupManager* Popups() {
  return PopupManager::Instance();
}

void TopBarToast(int textIdx) {
  if (PopupManager* popups = Popups())
    popups->ToastMessage(textIdx);
  else
    MissingNeighbour::Report("PopupManager (toast " + std::to_string(textIdx) + ")");
}

LimitationManager* Limits() {
  return LimitationManager::Instance();
}

// A feature without its rules loaded counts as locked.
bool TopBarUnlocked(bool LimitationManager::*flag) {
  LimitationManager* limits = Limits();
  return limits && limits->*flag;
}

// Maps a cell's currency to the matching count in the user record. The result is a BigInteger in
// each case, so the cells handle small counters such as mileage and the large amounts the same
// way.
BigInteger AmountOf(const UserInfo::User& user, E_Currency item) {
  switch (item) {
    case E_Currency::Dia: return user.diaCount;
    case E_Currency::Gold: return user.goldCount;
    case E_Currency::Pearl: return user.pearlCount;
    case E_Currency::EquipmentEnchantStone: return user.equipmentEnchantStoneCount;
    case E_Currency::RedEnchantStone: return user.redEnchantStoneCount;
    case E_Currency::BlueEnchantStone: return user.blueEnchantStoneCount;
    case E_Currency::GreenEnchantStone: return user.greenEnchantStoneCount;
    case E_Currency::Scroll: return user.scrollCount;
    case E_Currency::Dice: return user.diceCount;
    case E_Currency::Mileage: return BigInteger(user.mileageCount);
    case E_Currency::Stat: return BigInteger(user.statPointCount);
    case E_Currency::Exp: return user.nowExp;
  }
  return BigInteger(0);
}

void Pulse(engine::Component* target) {
  if (!target) return;
  // Running tweens on the object are killed before the new punch starts, so that two pulses in
  // quick succession don't work on the same scale at once.
  engine::TweenManager::Kill(target->gameObject(), true);
  engine::Tweens::DOPunchScale(target->transform(), {0.15f, 0.15f, 0}, 0.4f);
}

}  // namespace

// ---------------------------------------------------------------------------
// Building

void Navigation_TopCanvas::Build(ScreenBuilder& ui) {
  ui.Root().Fill();
  BuildProfile(ui);
  ui.Row("CurrencyParent").At(UiAlign::Top, 40, -18).Size(720, 56).Spacing(10)
      .ChildAlign(engine::TextAnchor::MiddleCenter).Bind("originalCurrencyParent",
                                                        originalCurrencyParent)
      .Children([&] {
        // SetDisplayType fills cells 0 to 2, so kCurrencyCells must be at least 3; each cell gets
        // its currency later, through SetCell.
        for (int i = 0; i < kCurrencyCells; ++i)
          ui.Widget<UI_CurrencyCell>("Currency" + std::to_string(i))
              .Bind("currency" + std::to_string(i), currency[i]);
      });
  // Drawn above full-screen popups while one is open, at the very top so that
  // their title bars stay readable.
  ui.Row("OverlayCurrencyParent").At(UiAlign::Top, 40, 0).Size(720, 56).Spacing(10)
      .ChildAlign(engine::TextAnchor::MiddleCenter)
      .Bind("overlayCurrencyParent", overlayCurrencyParent);
  // The profile's place above a full-screen popup, where the bar has it.
  ScreenNode profileOverlay = ui.Object("OverlayProfileParent").At(UiAlign::TopLeft, 16, -10)
                                  .Size(400, 112);
  // Kept because SetDisplayType moves the profile button here for the troop formation screen. The
  // place has the same 400 x 112 size as ProfileParent, so the profile keeps its size in both.
  overlayProfileParent_ = &profileOverlay.transform();
  // The loop reads overlayCurrencyParent, so it has to stay after the row that binds it. Each
  // parent gets a canvas with its own sorting order, and whatever is moved under it is drawn in
  // that order.
  for (engine::GameObject* above : {overlayCurrencyParent->gameObject(), profileOverlay.object()}) {
    auto* canvas = above->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kOverlaySortingOrder);
  }
  BuildMenu(ui);
  BuildButtons(ui);
  BuildOpenMenu(ui);
  for (int i = 0; i < 5; ++i) sprBackgrounds[i] = UiSprites::Get("item_box_" + std::to_string(i));
}

void Navigation_TopCanvas::BuildProfile(ScreenBuilder& ui) {
  ui.Object("ProfileParent").At(UiAlign::TopLeft, 16, -10).Size(400, 112)
      .Bind("rtProfileParent", rtProfileParent).Children([&] {
        ScreenNode profile = ui.Button("Profile", "", ButtonStyle::Grey).Fill()
                                 .OnClick([this] { OnClickProfileBtn(); });
        // The button itself, not its parent, is remembered: MoveProfile hangs it under another
        // parent with face, name, gauge and badge still attached.
        profile_ = &profile.transform();
        profile.Children([&] {
          ui.Image("FaceFrame", "slot").At(UiAlign::Left, 8, 0).Size(96, 96).Raycast(false)
              .Children([&] {
                // The interface's silhouette until the record's portrait is set.
                ui.Image("Face", "silhouette_1").Fill(4).Raycast(false).Bind("imgFace", imgFace);
                ui.Label("Level", "1", Palette::kSmallSize).At(UiAlign::Bottom, 0, 2)
                    .Size(92, 26).Bold().Bind("textLevel", textLevel);
              });
          ui.Label("Name", "", Palette::kBodySize).At(UiAlign::TopLeft, 114, -8).Size(270, 32)
              .Plain().NoWrap().BestFit(14, Palette::kBodySize)
              .Align(engine::TextAnchor::MiddleLeft).Bind("textName", textName);
          ui.Image("ExpBack", "gauge_back").At(UiAlign::TopLeft, 114, -44).Size(270, 18)
              .Raycast(false).Children([&] {
                ui.Image("ExpFill", "gauge_fill").Fill(2).Raycast(false)
                    .Filled(engine::Image::FillMethod::Horizontal, 0, 0)
                    .Bind("imgExpFilled", imgExpFilled);
              });
          // Tier left, rank right on one line; the longest tier names shrink to fit.
          ui.Label("Tier", "", Palette::kSmallSize).At(UiAlign::TopLeft, 114, -68).Size(196, 30)
              .NoWrap().BestFit(11, Palette::kSmallSize).Align(engine::TextAnchor::MiddleLeft)
              .Bind("textTier", textTier);
          ui.Label("Rank", "", Palette::kSmallSize).At(UiAlign::TopLeft, 314, -68).Size(72, 30)
              .NoWrap().BestFit(11, Palette::kSmallSize).Align(engine::TextAnchor::MiddleRight)
              .Bind("textRank", textRank);
          ui.Image("ProfileAlarm", "badge").At(UiAlign::TopRight, -4, -4).Size(24, 24)
              .Raycast(false).Active(false).Bind("goProfileAlarm", goProfileAlarm);
        });
        aniUserProfile = AddAnimator(profile.object());
        ui.NoteBinding("aniUserProfile", profile.object());
      });
  // The equipped weapon and horse, then the timed buff.
  ui.Row("Equipments").At(UiAlign::TopLeft, 130, -128).Size(220, 72).Spacing(10).Children([&] {
    // Index 0 is the weapon and 1 the horse, the order RefreshEquipment and OnClickEquipBtn count
    // on. Both start hidden until RefreshEquipment finds an equipped item.
    for (int i = 0; i < 2; ++i) {
      std::string n = std::to_string(i);
      ui.Button("Equipment" + n, "", ButtonStyle::Grey).Size(72, 72).Active(false)
          .OnClick([this, i] { OnClickEquipBtn(i); }).Bind("goEquipments" + n, goEquipments[i])
          .Children([&] {
            ui.Image("Background", "item_box_0").Fill(2).Raycast(false)
                .Bind("imgEquipmentBackgrounds" + n, imgEquipmentBackgrounds[i]);
            ui.Image("Picture", "").Fill(8).Raycast(false).Bind("imgEquipments" + n,
                                                                imgEquipments[i]);
          });
    }
    ui.Widget<UI_BuffBox>("BuffBox").Size(64, 64).Bind("buffBox", buffBox);
  });
}

void Navigation_TopCanvas::BuildMenu(ScreenBuilder& ui) {
  // The field name serves as both widget name and binding key. The icon gets its picture, label
  // and click handler only in Awake.
  auto icon = [&](const char* field, UI_NaviIcon*& member) {
    ui.Widget<UI_NaviIcon>(field).Bind(field, member);
  };
  // 0: the closed menu.
  ui.Row("MenuClosed").At(UiAlign::TopRight, -16, -16).Size(300, 92).Spacing(10)
      .ChildAlign(engine::TextAnchor::MiddleRight).Bind("rightTopPanels0", rightTopPanels[0])
      .Children([&] {
        ui.Button("RankingBtn", "", ButtonStyle::Blue).Size(92, 92).Icon("icon_rank", 48)
            .OnClick([this] { OnClickRankingBtn(); });
        ui.Button("SettingBtn", "", ButtonStyle::Blue).Size(92, 92).Icon("icon_gear", 48)
            .OnClick([this] { OnClickSettingBtn(); });
        // Panels 0 and 1 swap places through SetMenu: this button hides the closed menu it sits in
        // and shows the open one, whose close button does the reverse.
        ui.Button("MenuBtn", "", ButtonStyle::Gold).Size(92, 92).Icon("icon_plus", 48)
            .OnClick([this] { SetMenu(true); }).Children([&] {
              ui.Image("MenuAlarm", "badge").At(UiAlign::TopRight, -4, -4).Size(26, 26)
                  .Raycast(false).Active(false).Bind("goMenuAlarm", goMenuAlarm);
            });
      });
  // 2: the stage column: mail, quests, pass, gacha, shop.
  ui.Column("StagePanel").At(UiAlign::TopRight, -16, -112).Size(96, 480).Spacing(4)
      .Bind("rightTopPanels2", rightTopPanels[2]).Children([&] {
        icon("mailIcon", mailIcon);
        icon("questIcon", questIcon);
        icon("battlePassIcon", battlePassIcon);
        icon("gachaIcon", gachaIcon);
        ui.Button("ShopBtn", "", ButtonStyle::Green).Size(92, 92).Icon("icon_shop", 48)
            .OnClick([this] { OnClickShopBtn(); });
      });
  // The second place of five menus, down the left side.
  quickMenu_ = ui.Column("QuickMenu").At(UiAlign::Left, 16, -40).Size(96, 500).Spacing(6)
                   .Children([&] {
                     // These five menus also have an icon in the grid of the open menu; the suffix
                     // 2 marks the second icon, so a badge change has to reach both icons of a
                     // pair.
                     icon("troopIcon2", troopIcon2);
                     icon("trainingIcon2", trainingIcon2);
                     icon("equipIcon2", equipIcon2);
                     icon("treasureIcon2", treasureIcon2);
                     icon("raidIcon2", raidIcon2);
                   })
                   .object();
  // Under the stage line, above the battle field's card rows.
  ui.Object("MainQuestMini").At(UiAlign::Top, 25, -200).Size(320, 90)
      .Bind("mainQuestMini", mainQuestMini);
}

// Built last, so the open menu lies over the rest of the bar.
void Navigation_TopCanvas::BuildOpenMenu(ScreenBuilder& ui) {
  auto icon = [&](const char* field, UI_NaviIcon*& member) {
    ui.Widget<UI_NaviIcon>(field).Bind(field, member);
  };
  // 1: the open menu, a grid of the growth screens, below the currency cells.
  ui.Panel("MenuOpen").At(UiAlign::TopRight, -124, -80).Size(340, 392)
      .Bind("rightTopPanels1", rightTopPanels[1]).Active(false).Children([&] {
        ui.Grid("Icons", 96, 96).Fill(14, 14, 14, 70).Spacing(8).Children([&] {
          icon("trainingIcon", trainingIcon);
          icon("troopIcon", troopIcon);
          icon("equipIcon", equipIcon);
          icon("treasureIcon", treasureIcon);
          icon("raidIcon", raidIcon);
          icon("collectionIcon", collectionIcon);
          ui.Button("AdvertisementBtn", "", ButtonStyle::Green).Size(92, 92)
              .Icon("icon_dia", 48).OnClick([this] { OnClickAdvertisementBtn(); });
        });
        ui.Button("CloseMenuBtn", "", ButtonStyle::Red).At(UiAlign::Bottom, 0, 10).Size(200, 52)
            .Icon("icon_close", 32).OnClick([this] { SetMenu(false); });
      });
}

void Navigation_TopCanvas::BuildButtons(ScreenBuilder& ui) {
  // Kept below the stage field's boss buttons, which end 322 units from the top.
  ui.Column("BattleButtons").At(UiAlign::BottomRight, -130, 140).Size(110, 256).Spacing(8)
      .ChildAlign(engine::TextAnchor::LowerCenter).Children([&] {
        ui.Button("LevelUpBtn", FrameText::Get(125509), ButtonStyle::Gold).Size(110, 56)
            .NoWrap().BestFit(12, Palette::kSmallSize + 2)
            .OnClick([this] { OnClickLevelUp(); }).Bind("goLevelUpBtn", goLevelUpBtn);
        ui.Button("SweepBtn", "", ButtonStyle::Blue).Size(90, 90).Icon("icon_burst", 50)
            .OnClick([this] { OnClickSweepBtn(); }).Bind("goSweepBtn", goSweepBtn);
        ui.Button("AutoBtn", "", ButtonStyle::Green).Size(90, 90).Icon("icon_auto", 50)
            .OnClick([this] { OnClickAutoBtn(); }).Bind("imgAuto", imgAuto);
      });
  // The animators can only be added here, after the column has bound goLevelUpBtn and imgAuto.
  aniLevelUpBtn = AddAnimator(goLevelUpBtn);
  ui.NoteBinding("aniLevelUpBtn", goLevelUpBtn);
  aniAuto = AddAnimator(imgAuto->gameObject());
  ui.NoteBinding("aniAuto", imgAuto->gameObject());
}

void Navigation_TopCanvas::Awake() {
  newCards.clear();
  newEquipments.clear();
  buffBox->gameObject()->SetActive(false);
  cellItems_.fill(E_Currency::Gold);
  // Menus with two icons appear twice in a row with the same handler. This table and names below
  // are read in step, so an entry added to one needs a partner at the same position in the other.
  const std::pair<UI_NaviIcon*, std::pair<const char*, std::function<void()>>> labels[] = {
      {mailIcon, {"icon_mail", [this] { OnClickMailBtn(); }}},
      {questIcon, {"icon_quest", [this] { OnClickAcheievementBtn(); }}},
      {battlePassIcon, {"icon_star", [this] { OnClickBattlePassBtn(); }}},
      {gachaIcon, {"icon_card", [this] { OnClickGachaBtn(); }}},
      {trainingIcon, {"icon_stat", [this] { OnClickTrainingBtn(); }}},
      {trainingIcon2, {"icon_stat", [this] { OnClickTrainingBtn(); }}},
      {troopIcon, {"icon_shield", [this] { OnClickTroopBtn(); }}},
      {troopIcon2, {"icon_shield", [this] { OnClickTroopBtn(); }}},
      {equipIcon, {"icon_weapon", [this] { OnClickEquipBtn(0); }}},
      {equipIcon2, {"icon_weapon", [this] { OnClickEquipBtn(0); }}},
      {treasureIcon, {"icon_treasure", [this] { OnClickTreasureBtn(); }}},
      {treasureIcon2, {"icon_treasure", [this] { OnClickTreasureBtn(); }}},
      {raidIcon, {"icon_boss", [this] { OnClickBattleBtn(); }}},
      {raidIcon2, {"icon_boss", [this] { OnClickBattleBtn(); }}},
      {collectionIcon, {"icon_book", [this] { OnClickCollectionBtn(); }}},
  };
  // Text ids of the labels, in the order above: mail, quests, pass, draw, training, troop,
  // equipment, treasures, battle, collection.
  const int names[] = {125001, 125002, 125003, 60001, 40001, 40001, 125004, 125004,
                       5,      5,      30021,  30021, 125005, 125005, 125006};
  int i = 0;
  for (const auto& [icon, look] : labels)
    icon->Set(FrameText::Get(names[i++]), look.first, look.second);
  // The listener captures the cell number, not the currency, and reads cellItems_ when pressed, so
  // it stays right after SetCell has changed the cell. The cast relies on currencies having the
  // same numbers in both enums.
  for (int cell = 0; cell < kCurrencyCells; ++cell)
    currency[cell]->btnPlus->onClick.AddListener([this, cell] {
      OnClickAddBtn(static_cast<E_InventoryItem>(cellItems_[cell]));
    });
}

void Navigation_TopCanvas::Start() {
  mainQuestMini->SetActive(false);
  ShowPlayer();
}

// Without a user record nothing is touched, so the bar keeps what Build put there, such as level 1
// and the silhouette face.
void Navigation_TopCanvas::ShowPlayer() {
  const UserInfo::User* user = UserInfoManager::user();
  if (!user) return;
  textName->SetText(user->displayName ? *user->displayName : "");
  textName->SetPlayerWritten(true);
  SetFace();
  RefreshEquipment();
  RefreshExp(kNoRate);
  RefreshTier();
  RefreshRank();
}

// ---------------------------------------------------------------------------
// Layout and player display

void Navigation_TopCanvas::SetCell(int index, E_Currency item) {
  // The currency, its amount and the plus button change together here. cellItems_ must follow,
  // because Refresh, GetItemGoalPos, shownCurrencies and the plus button look the cell's currency
  // up there. index has to be below kCurrencyCells; it isn't checked.
  UI_CurrencyCell* cell = currency[index];
  cellItems_[index] = item;
  cell->gameObject()->SetActive(true);
  const UserInfo::User* user = UserInfoManager::user();
  cell->SetCurrency(item, user ? AmountOf(*user, item) : BigInteger(0));
  cell->ShowPlus(item == E_Currency::Dia || item == E_Currency::Pearl);
}

void Navigation_TopCanvas::MoveProfile(engine::Transform* parent) {
  profile_->SetParent(parent, false);
}

// Puts the bar back to a plain state first, with the profile and cells in their normal parents and
// the cells hidden, then lets the case add what the screen needs. So a screen doesn't inherit
// cells from the one before.
void Navigation_TopCanvas::SetDisplayType(E_UiDisplayType type) {
  displayType = type;
  MoveProfile(rtProfileParent);
  profile_->gameObject()->transform().SetAnchors({0, 0}, {1, 1});
  SetCurrencyParent(false);
  for (UI_CurrencyCell* cell : currency) cell->gameObject()->SetActive(false);
  RefreshExp(kNoRate);
  switch (type) {
    // Shows cells, sweep button and quest box but not the menus; after a special battle it is
    // SetNormalBattle that brings those back.
    case E_UiDisplayType::stage:
      SetMainQuest(true);
      SetCell(0, E_Currency::Dia);
      SetCell(1, E_Currency::Gold);
      goSweepBtn->SetActive(true);
      break;
    // Cell 0 stays hidden, so this screen shows two currencies, and the profile moves to the
    // overlay to stay above the popup.
    case E_UiDisplayType::troopFormation:
      SetCurrencyParent(true);
      MoveProfile(overlayProfileParent_);
      SetCell(1, E_Currency::Pearl);
      SetCell(2, E_Currency::Dice);
      break;
    case E_UiDisplayType::destructionPopup:
      SetCurrencyParent(true);
      SetCell(0, E_Currency::Dia);
      SetCell(1, E_Currency::Gold);
      SetCell(2, E_Currency::Scroll);
      break;
    case E_UiDisplayType::equip:
      SetCurrencyParent(true);
      SetCell(0, E_Currency::Dia);
      SetCell(1, E_Currency::Gold);
      SetCell(2, E_Currency::EquipmentEnchantStone);
      break;
    case E_UiDisplayType::training:
      SetCurrencyParent(true);
      SetCell(0, E_Currency::Dia);
      SetCell(1, E_Currency::Gold);
      SetCell(2, E_Currency::Stat);
      break;
    case E_UiDisplayType::stamp:
      SetCurrencyParent(true);
      SetCell(0, E_Currency::Dia);
      SetCell(1, E_Currency::Gold);
      SetCell(2, E_Currency::Dice);
      break;
    // The three special battles share a bare bar: quest box, menu panels, quick menu and sweep
    // button go, and no currency cell is shown.
    case E_UiDisplayType::raid:
    case E_UiDisplayType::tierBattle:
    case E_UiDisplayType::destructionBattle:
      SetMainQuest(false);
      for (engine::GameObject* panel : rightTopPanels) panel->SetActive(false);
      // Every menu only toasts in a special battle, and the drop ticker lies there.
      quickMenu_->SetActive(false);
      goSweepBtn->SetActive(false);
      break;
    default:
      break;
  }
}

void Navigation_TopCanvas::SetCurrencyParent(bool isOverlay) {
  // All cells move together, hidden ones too, so the row's order stays as built whichever parent
  // holds it.
  engine::Transform* parent = isOverlay ? overlayCurrencyParent : originalCurrencyParent;
  for (UI_CurrencyCell* cell : currency) cell->transform().SetParent(parent, false);
}

std::vector<E_Currency> Navigation_TopCanvas::shownCurrencies() const {
  std::vector<E_Currency> shown;
  for (int i = 0; i < kCurrencyCells; ++i)
    if (currency[i]->gameObject()->activeSelf()) shown.push_back(cellItems_[i]);
  return shown;
}

// Returns to the normal stage from whatever came before. SetDisplayType goes first because it
// assigns the cells that Refresh then fills; the lines after it bring back the panels and the
// quick menu that a special battle hid, with the menu closed.
void Navigation_TopCanvas::SetNormalBattle() {
  SetDisplayType(E_UiDisplayType::stage);
  RefreshAdBuff();
  UserInfo::User* user = UserInfoManager::user();
  if (user && !user->displayName) user->SetDisplayName("");
  textName->SetText(user && user->displayName ? *user->displayName : "");
  textName->SetPlayerWritten(true);
  SetFace();
  RefreshAutoBtn();
  Refresh();
  RefreshEquipment();
  RefreshExp(kNoRate);
  RefreshTier();
  RefreshRank();
  goSweepBtn->SetActive(true);
  rightTopPanels[0]->SetActive(true);
  rightTopPanels[1]->SetActive(false);
  rightTopPanels[2]->SetActive(true);
  quickMenu_->SetActive(true);
  RefreshAlarms();
  RefreshMainQuest();
}

void Navigation_TopCanvas::Refresh() {
  // An inactive bar isn't updated; whoever shows it again has to call Refresh. Only amounts change
  // here, while the choice of currency for a cell stays with SetCell.
  if (!gameObject()->activeInHierarchy()) return;
  const UserInfo::User* user = UserInfoManager::user();
  for (int i = 0; i < kCurrencyCells; ++i)
    if (user) currency[i]->SetAmount(AmountOf(*user, cellItems_[i]));
  RefreshRank();
}

// Updates level text, gauge and level-up button. A caller may hand in a ready rate; with kNoRate
// the fraction comes from the user's exp and the table's need for the current level. Without user
// or table the gauge then stays as it is.
void Navigation_TopCanvas::RefreshExp(float rate) {
  const UserInfo::User* user = UserInfoManager::user();
  if (user) textLevel->SetText(std::to_string(user->nowLevel));
  // Read before the gauge changes, so that the pulse comes only on the step from not full to full:
  // going from 0.98 to 1 pulses, a further refresh at 1 doesn't, and a gauge that falls after a
  // level-up can pulse again.
  bool wasFull = imgExpFilled->fillAmount() >= 1;
  auto announce = [&](float r) {
    if (!wasFull && r >= 1 && TopBarUnlocked(&LimitationManager::levelUp)) {
      LevelUpAni();
      aniLevelUpBtn->SetTrigger("LevelUp");
      Pulse(aniLevelUpBtn);
    }
  };
  if (rate != kNoRate) {
    imgExpFilled->SetFillAmount(rate);
    goLevelUpBtn->SetActive(rate >= 1);
    announce(rate);
  } else if (user && TableDataManager::Instance()) {
    BigInteger need = TableDataManager::Instance()->GetLevelupExp(user->nowLevel);
    // The gauge's fraction to five decimals, truncated, as every gauge of the game.
    float r = BigNumber::GetFloat(user->nowExp, need);
    announce(r);
    imgExpFilled->SetFillAmount(r);
    // The button compares the whole numbers, not the truncated fraction, so it appears exactly
    // when the exp covers the need.
    goLevelUpBtn->SetActive(need <= user->nowExp);
  }
  // Runs last so that it overrides both branches: while level-up is locked, or outside the stage
  // scene, the button stays hidden even with a full gauge.
  if (!TopBarUnlocked(&LimitationManager::levelUp) || !InStage()) goLevelUpBtn->SetActive(false);
}

void Navigation_TopCanvas::RefreshAdBuff() {
  SceneCommands::refreshes().RefreshAdBuffButtons();
}

void Navigation_TopCanvas::SetFace() {
  UserInfo::User* user = UserInfoManager::user();
  if (!user) return;
  // The default is written into the user record, not just shown, so the path below has a value to
  // read.
  if (!user->profileImagePath || user->profileImagePath->empty())
    user->SetProfileImage(kDefaultFace);
  imgFace->SetSprite(UiPortrait::Face(*user->profileImagePath));
}

void Navigation_TopCanvas::RefreshAutoBtn() {
  imgAuto->gameObject()->SetActive(true);
  bool isAuto = SystemManager::Exists() && SystemManager::Instance()->isAutoBattle;
  aniAuto->SetBool("isOn", isAuto);
  imgAuto->SetColor(isAuto ? Palette::Gold() : engine::Color(1, 1, 1, 1));
}

int Navigation_TopCanvas::EquipmentBackgroundIndex(int itemIdx) {
  // Takes the item's last two digits as a number and puts four in a group, capped at the last
  // background. Item 307 gives (7 - 1) / 4 = 1 and 20 gives 4; 25 would give 6 and is held at 4. A
  // number ending in 00 gives -1 / 4, which is 0 in C++.
  return std::clamp((itemIdx % 100 - 1) / 4, 0, 4);
}

void Navigation_TopCanvas::RefreshEquipment() {
  if (!UserInfoManager::user()) return;
  const UserInfo::Inventory& inventory = UserInfoManager::inventory();
  const int equipped[2] = {inventory.equippedWeapon, inventory.equippedHorse};
  for (int i = 0; i < 2; ++i) {
    if (equipped[i] == 0) {
      goEquipments[i]->SetActive(false);
      continue;
    }
    goEquipments[i]->SetActive(true);
    imgEquipmentBackgrounds[i]->SetSprite(sprBackgrounds[EquipmentBackgroundIndex(equipped[i])]);
    auto item = static_cast<E_InventoryItem>(equipped[i]);
    std::shared_ptr<const engine::Sprite> picture;
    if (IllustManager* illust = IllustManager::Instance()) picture = illust->GetEquipmentSprite(item);
    imgEquipments[i]->SetSprite(picture ? picture : UiSprites::Get(IllustManager::EquipmentName(item)));
  }
}

void Navigation_TopCanvas::RefreshTier() {
  const UserInfo::User* user = UserInfoManager::user();
  if (!user) return;
  std::shared_ptr<DatabaseUser::UserTierData> tier = user->nowTierData();
  std::string name = tier ? FrameText::Get(tier->name_idx) : "";
  textTier->SetText(FrameText::Get(kTierFormat, {name}));
  if (StyleManager::Exists())
    textTier->SetColor(
        StyleManager::Instance()->GetColorByTier(static_cast<E_Grade>(user->tierGrade())));
}

void Navigation_TopCanvas::SetRank() {
  // A rank of 0 counts as not known, and so does a missing Firebase manager; the text is emptied,
  // so no old rank remains.
  int rank = FirebaseManager::Exists() ? FirebaseManager::Instance()->myStageRanking : 0;
  if (rank == 0) {
    textRank->SetText("");
    return;
  }
  textRank->SetText(FrameText::Get(kRankFormat, {std::to_string(rank)}));
  if (StyleManager::Exists()) textRank->SetColor(StyleManager::Instance()->GetColorByRank(rank));
}

// Shows what is known now and, while the rank is still 0, leaves IEWaitRank to fill it in later.
void Navigation_TopCanvas::RefreshRank() {
  SetRank();
  int rank = FirebaseManager::Exists() ? FirebaseManager::Instance()->myStageRanking : 0;
  if (rank != 0) return;
  // Refresh and SetNormalBattle both come through here, so the old wait is stopped before a new
  // one starts; otherwise waits would pile up, each setting the same text.
  StopRoutine(rRoutine);
  rRoutine = StartRoutine(IEWaitRank());
}

engine::Routine Navigation_TopCanvas::IEWaitRank() {
  engine::WaitUntil until([] {
    return FirebaseManager::Exists() && FirebaseManager::Instance()->myStageRanking != 0;
  });
  co_await until;
  SetRank();
}

void Navigation_TopCanvas::RefreshMainQuest() {
  if (!InStage() || !UserInfoManager::user()) return;
  if (!UserInfoManager::quest().mainQuest) return;
  SetMainQuest(true);
  SceneCommands::refreshes().ShowMainQuest();
}

void Navigation_TopCanvas::SetMainQuest(bool isOn) {
  mainQuestMini->SetActive(isOn);
}

void Navigation_TopCanvas::LevelUpAni() {
  aniUserProfile->SetTrigger("LevelUp");
  Pulse(aniUserProfile);
}

engine::Transform* Navigation_TopCanvas::trLevelupBtn() const {
  return &goLevelUpBtn->transform();
}

engine::Vec3 Navigation_TopCanvas::GetItemGoalPos(E_InventoryItem item) const {
  // Gives the position of the first shown cell that holds the item's currency, or the portrait's
  // position when none does. The two enums are compared by number, so a currency must have the
  // same number in both.
  for (int i = 0; i < kCurrencyCells; ++i)
    if (currency[i]->gameObject()->activeSelf() &&
        static_cast<int>(cellItems_[i]) == static_cast<int>(item))
      return currency[i]->transform().position();
  return imgFace->transform().position();
}

UI_NaviIcon* Navigation_TopCanvas::IconByName(const std::string& name) const {
  // The strings match the keys used when the icons were bound, so a renamed icon has to be changed
  // in both places. An unknown name gives null, which the caller must handle.
  const std::pair<const char*, UI_NaviIcon*> icons[] = {
      {"mailIcon", mailIcon},         {"trainingIcon", trainingIcon},
      {"trainingIcon2", trainingIcon2}, {"troopIcon", troopIcon},
      {"troopIcon2", troopIcon2},     {"treasureIcon", treasureIcon},
      {"treasureIcon2", treasureIcon2}, {"equipIcon", equipIcon},
      {"equipIcon2", equipIcon2},     {"raidIcon", raidIcon},
      {"raidIcon2", raidIcon2},       {"gachaIcon", gachaIcon},
      {"collectionIcon", collectionIcon}, {"questIcon", questIcon},
      {"battlePassIcon", battlePassIcon}};
  for (const auto& [field, icon] : icons)
    if (name == field) return icon;
  return nullptr;
}

// ---------------------------------------------------------------------------
// Menu

bool Navigation_TopCanvas::PassPopupGate(const char* menuName) {
  // This is the last gate before a menu opens. The event is logged only once the check has passed,
  // so refused presses leave no entry.
  if (!InputManager::CanOpenPopup()) {
    TopBarToast(kNotYet);
    return false;
  }
  if (FirebaseManager::Exists()) FirebaseManager::Instance()->LogMenuEvent(menuName);
  return true;
}

bool Navigation_TopCanvas::PassMenuGate(Flag flag, int gateNumber, const char* menuName) {
  return PassMenuGate(std::vector<Flag>{flag}, gateNumber, menuName);
}

bool Navigation_TopCanvas::PassMenuGate(const std::vector<Flag>& flags, int gateNumber,
                                        const char* menuName) {
  // One unlocked flag is enough, which lets the gacha menu open as soon as any of its four kinds
  // is available. With an empty list nothing counts as open.
  bool open = std::any_of(flags.begin(), flags.end(), [](Flag f) { return TopBarUnlocked(f); });
  if (!open) {
    if (PopupManager* popups = Popups()) popups->ToastForLimit(gateNumber);
    return false;
  }
  return PassPopupGate(menuName);
}

void Navigation_TopCanvas::OpenScreen(int popup) {
  if (PopupManager* popups = Popups())
    popups->OpenPopup(static_cast<E_Popup>(popup));
  else
    MissingNeighbour::Report("PopupManager (OpenPopup)");
}

void Navigation_TopCanvas::OnClickTroopBtn() {
  if (PassMenuGate(&LimitationManager::troopFormation, 4, "편성"))
    OpenScreen(static_cast<int>(E_Popup::troop));
}

void Navigation_TopCanvas::OnClickBottomTroopBtn() {
  // Same flag, gate number and popup as OnClickTroopBtn; only the logged menu name differs, so
  // presses of the two buttons can be told apart.
  if (PassMenuGate(&LimitationManager::troopFormation, 4, "덱편성"))
    OpenScreen(static_cast<int>(E_Popup::troop));
}

void Navigation_TopCanvas::OnClickTrainingBtn() {
  if (PassMenuGate(&LimitationManager::training, 2, "훈련"))
    OpenScreen(static_cast<int>(E_Popup::training));
}

void Navigation_TopCanvas::OnClickTreasureBtn() {
  if (PassMenuGate(&LimitationManager::gachaTreasure, 30, "보물"))
    OpenScreen(static_cast<int>(E_Popup::treasure));
}

void Navigation_TopCanvas::OnClickCollectionBtn() {
  if (PassMenuGate(&LimitationManager::collection, 18, "도감"))
    OpenScreen(static_cast<int>(E_Popup::collection));
}

void Navigation_TopCanvas::OnClickGachaBtn() {
  if (PassMenuGate({&LimitationManager::gachaWeapon, &LimitationManager::gachaCard,
                    &LimitationManager::gachaHorse, &LimitationManager::gachaTreasure},
                   8, "뽑기"))
    OpenScreen(static_cast<int>(E_Popup::gacha));
}

void Navigation_TopCanvas::OnClickBattleBtn() {
  if (PassMenuGate(&LimitationManager::destructionBattle, 49, "출정"))
    OpenScreen(static_cast<int>(E_Popup::raid));
}

void Navigation_TopCanvas::OnClickShopBtn() {
  // The shop has no lock of its own, so just the popup check applies; mail, quests, advertisement
  // and profile work the same way.
  if (PassPopupGate("상점")) OpenScreen(static_cast<int>(E_Popup::store));
}

void Navigation_TopCanvas::OnClickAddBtn(E_InventoryItem) {
  OnClickShopBtn();
}

void Navigation_TopCanvas::OnClickMailBtn() {
  if (PassPopupGate("우편")) OpenScreen(static_cast<int>(E_Popup::mailBox));
}

void Navigation_TopCanvas::OnClickAcheievementBtn() {
  if (PassPopupGate("업적")) OpenScreen(static_cast<int>(E_Popup::quest));
}

void Navigation_TopCanvas::OnClickAdvertisementBtn() {
  if (PassPopupGate("광고")) OpenScreen(static_cast<int>(E_Popup::advertisementDia));
}

void Navigation_TopCanvas::OnClickProfileBtn() {
  // Acts as a switch: a second press closes the profile popup, and the test comes before the gate
  // so that closing can't be refused by it.
  if (PopupManager::IsShown(E_Popup::profile)) {
    PopupManager::CloseIfShown(E_Popup::profile);
    return;
  }
  if (PassPopupGate("프로필")) OpenScreen(static_cast<int>(E_Popup::profile));
}

void Navigation_TopCanvas::OnClickRankingBtn() {
  if (!PassPopupGate("랭킹")) return;
  SceneCommands::openers().OpenRanking();
}

void Navigation_TopCanvas::OnClickSettingBtn() {
  if (!PassPopupGate("설정")) return;
  SceneCommands::openers().OpenSetting();
}

void Navigation_TopCanvas::OnClickEquipBtn(int num) {
  // PassMenuGate doesn't fit here: the profile popup is closed between the lock test and the popup
  // test, and the stage scene is required as well. When the second test refuses, the profile stays
  // closed.
  if (!TopBarUnlocked(&LimitationManager::equipWeapon)) {
    if (PopupManager* popups = Popups()) popups->ToastForLimit(9);
    return;
  }
  PopupManager::CloseIfShown(E_Popup::profile);
  if (!InStage() || !InputManager::CanOpenPopup()) {
    TopBarToast(kNotYet);
    return;
  }
  if (FirebaseManager::Exists()) FirebaseManager::Instance()->LogMenuEvent("장비");
  // Button 0 is the weapon, so the opener gets true for it and false for the horse; the equipment
  // icons of the menus pass 0 too.
  SceneCommands::openers().OpenEquipment(num == 0);
  SoundManager::Sfx(E_Sound::Effect_Tap);
}

void Navigation_TopCanvas::OnClickBattlePassBtn() {
  SceneCommands::openers().OpenBattlePass();
}

void Navigation_TopCanvas::OnClickProfileBtnForTierBattle() {
  if (PopupManager::IsShown(E_Popup::profile)) {
    PopupManager::CloseIfShown(E_Popup::profile);
    return;
  }
  SetAfterTierBattle(false);
}

void Navigation_TopCanvas::SetAfterTierBattle(bool) {
  OpenScreen(static_cast<int>(E_Popup::profile));
  SceneCommands::openers().OpenProfileTab(1);
}

void Navigation_TopCanvas::SetMenu(bool isOpen) {
  // The check covers closing as well as opening, so both directions can be refused with the toast.
  // Panel 2 and the quick menu aren't touched.
  if (!InputManager::CanOpenPopup()) {
    TopBarToast(kNotYet);
    return;
  }
  SoundManager::Sfx(E_Sound::Effect_Tap);
  rightTopPanels[0]->SetActive(!isOpen);
  rightTopPanels[1]->SetActive(isOpen);
}

void Navigation_TopCanvas::OnClickLevelUp() {
  if (!TopBarUnlocked(&LimitationManager::levelUp)) return;
  if (!InputManager::CanOpenPopup()) {
    TopBarToast(kNotYet);
    return;
  }
  UserInfo::User* user = UserInfoManager::user();
  TableDataManager* tables = TableDataManager::Instance();
  if (!user || !tables) return;
  if (user->nowLevel >= tables->GetUserMaxLevel()) {
    goLevelUpBtn->SetActive(false);
    TopBarToast(kTopLevelReached);
    return;
  }
  // Apply decides whether the exp is enough and raises the level; on false, quests, slots and
  // gauge are left alone.
  if (!PlayerLevelUp::Apply(*UserInfoManager::Instance()->userInfo())) {
    TopBarToast(kNotEnoughExp);
    return;
  }
  // Comes after Apply so that the quest receives the new level. RefreshExp at the end redraws
  // level and gauge, and keeps the button up if the remaining exp already covers the next level.
  NeighbourServices::quests().SetQuestData(E_Quest::userLevel, user->nowLevel);
  SceneCommands::refreshes().RefreshTroopSlots();
  SceneCommands::refreshes().RefreshSkillSlotLevels();
  RefreshExp(kNoRate);
}

void Navigation_TopCanvas::OnClickAutoBtn() {
  if (!UserInfoManager::user() || !UserInfoManager::store().GetBuff(E_StoreBuff::buffAuto)) {
    TopBarToast(kNoAutoBuff);
    return;
  }
  SoundManager::Sfx(E_Sound::Effect_Tap);
  std::string scene = engine::SceneManager::activeSceneName();
  // Read before the switch, so !isAuto is the wanted new state; RefreshAutoBtn at the end reads
  // the manager again and shows what it holds by then. In a scene outside the list nothing is
  // switched.
  bool isAuto = SystemManager::Exists() && SystemManager::Instance()->isAutoBattle;
  bool battleScene = scene == kStageScene || scene == "Raid_v2" || scene == "TierBattle_v1" ||
                     scene == "DestructionBattle_v1";
  if (battleScene) {
    SceneCommands::battle().SetAutoBattle(!isAuto);
    if (scene == kStageScene) NeighbourServices::quests().SetQuestData(E_Quest::useAuto, 1);
  }
  RefreshAutoBtn();
}

void Navigation_TopCanvas::OnClickSweepBtn() {
  if (!InStage()) return;
  SceneCommands::openers().OpenSweep();
}

// ---------------------------------------------------------------------------
// Badges

void Navigation_TopCanvas::RefreshAlarm(E_Alarm alram) {
  // Mail stands apart from the other badges because its answer arrives later: the badge goes off,
  // the mailbox is asked for, and IEWaitMail lights it when mail is there. A wait still running
  // from an earlier call is stopped first. Mail needs no user record, so it comes before that
  // test.
  if (alram == E_Alarm::mail) {
    mailIcon->SetAlarm(false);
    if (FirebaseManager::Exists()) FirebaseManager::Instance()->CheckUserMailBox(nullptr, nullptr);
    StopRoutine(checkMailRoutine);
    checkMailRoutine = StartRoutine(IEWaitMail());
    return;
  }
  if (!UserInfoManager::user()) return;
  UserInfo::Inventory& inventory = UserInfoManager::inventory();
  switch (alram) {
    case E_Alarm::troopFormation:
      // Where a menu has two icons both get the same state, or the open menu and the quick menu
      // would disagree.
      troopIcon->SetAlarm(!newCards.empty());
      troopIcon2->SetAlarm(!newCards.empty());
      break;
    case E_Alarm::training: {
      bool on = UserInfoManager::user()->statPointCount > 0 ||
                (TopBarUnlocked(&LimitationManager::stamp) &&
                 UserInfoManager::training().IsExistEmptyStampSpace());
      trainingIcon->SetAlarm(on);
      trainingIcon2->SetAlarm(on);
      break;
    }
    case E_Alarm::equipmentOpen:
      equipIcon->SetAlarm(!newEquipments.empty());
      equipIcon2->SetAlarm(!newEquipments.empty());
      break;
    case E_Alarm::treasureOpen:
      treasureIcon->SetAlarm(inventory.IsExistTreasure());
      treasureIcon2->SetAlarm(inventory.IsExistTreasure());
      break;
    case E_Alarm::quest:
      questIcon->SetAlarm(UserInfoManager::quest().IsExistNormalQuestToReward() ||
                          UserInfoManager::quest().IsExistDailyQuestToReward());
      break;
    case E_Alarm::collection:
      collectionIcon->SetAlarm(inventory.IsExistCompound() || inventory.IsExistRelationship() ||
                               inventory.IsExistEquipCollection());
      break;
    case E_Alarm::menu:
      goMenuAlarm->SetActive(inventory.IsExistCompound() || inventory.IsExistRelationship());
      break;
    case E_Alarm::profile: {
      const UserInfo::User& user = *UserInfoManager::user();
      // Two reasons light it once the feature is unlocked: a tier above the last rewarded one, or
      // a last reward on a day other than today in Korea. With last rewarded tier 3 and tier 4 it
      // is on even if a reward was taken today.
      bool on = TopBarUnlocked(&LimitationManager::tierRewardOrBattle) &&
                (user.lastRewardedTierLevel < user.userTier ||
                 !SystemManager::IsSameDayInKorea(user.lastRewardedTierDate, DateTime::UtcNow()));
      goProfileAlarm->SetActive(on);
      break;
    }
    case E_Alarm::battlePass:
      battlePassIcon->SetAlarm(UserInfoManager::store().HasAlarmForBattlePass(0));
      break;
    default:
      break;
  }
}

void Navigation_TopCanvas::RefreshAlarms() {
  // troopFormation isn't in this list; its badge follows newCards when a caller passes that alarm
  // to RefreshAlarm.
  for (E_Alarm alarm : {E_Alarm::mail, E_Alarm::training, E_Alarm::equipmentOpen,
                        E_Alarm::treasureOpen, E_Alarm::quest, E_Alarm::collection, E_Alarm::menu,
                        E_Alarm::profile, E_Alarm::battlePass})
    RefreshAlarm(alarm);
}

engine::Routine Navigation_TopCanvas::IEWaitMail() {
  // The answer may be absent, not an array or an empty array; all three count as no mail, and the
  // wait goes on until an array with entries comes or the routine is stopped.
  engine::WaitUntil until([] {
    if (!FirebaseManager::Exists()) return false;
    const auto& answer = FirebaseManager::Instance()->mailResult;
    return answer && answer->is_array() && !answer->empty();
  });
  co_await until;
  mailIcon->SetAlarm(true);
  goMenuAlarm->SetActive(true);
}
