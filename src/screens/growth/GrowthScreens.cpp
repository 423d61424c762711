/*
 * Connects the growth and quest screens to the places that open them. The popup manager gets
 * openers that go through the handle functions and GrowthPopups::Get, so one popup of a kind is
 * made on first opening and then reused. The screen registry gets builders that make a fresh
 * instance on the canvas they are handed and fill it with sample or current data, leaving those
 * handles untouched. The compound page is attached to the collection popup through hooks instead.
 * The public methods at the end act on the kept instances and the top bar's widget.
 */
#include "screens/growth/GrowthScreens.h"

#include <algorithm>

#include "data/DatabaseUser/UserTierData.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "player/StatusManager.h"
#include "player/UserInfoManager.h"
#include "screens/growth/GrowthPopups.h"
#include "screens/growth/Popup_ChangeProfileImage.h"
#include "screens/growth/Popup_Collection.h"
#include "screens/growth/Popup_Collection_Compound.h"
#include "screens/growth/Popup_CompoundReward.h"
#include "screens/growth/UI_GachaRewardItem.h"
#include "data/DatabaseCard/CardData.h"
#include "screens/growth/Popup_LevelUp.h"
#include "screens/growth/Popup_StampInfo.h"
#include "screens/growth/Popup_Training.h"
#include "screens/growth/Popup_UserProfile.h"
#include "screens/growth/UI_StampPanel.h"
#include "screens/growth/UI_TierBattleStageBox.h"
#include "screens/growth/UI_TrainingItem.h"
#include "screens/meta/Popup_Quest.h"
#include "screens/meta/UI_MainQuestMini.h"
#include "screens/meta/UI_MainQuestPanel.h"
#include "screens/meta/UI_QuestBox.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"
#include "ui/UI_RewardItem.h"

namespace {

using Kind = ScreenRegistry::Kind;

// The handle is a function's static, so it exists by the time anyone first asks for it. It is
// empty until the popup is made and again once the popup is gone, which is how GrowthPopups::Get
// knows to make one. The handle functions below work alike.
engine::Handle<Popup_Training>& Training() {
  static engine::Handle<Popup_Training> popup;
  return popup;
}

engine::Handle<Popup_LevelUp>& LevelUp() {
  static engine::Handle<Popup_LevelUp> popup;
  return popup;
}

engine::Handle<Popup_UserProfile>& Profile() {
  static engine::Handle<Popup_UserProfile> popup;
  return popup;
}

engine::Handle<Popup_Quest>& Quest() {
  static engine::Handle<Popup_Quest> popup;
  return popup;
}

engine::Handle<UI_MainQuestMini>& MainQuestMini() {
  static engine::Handle<UI_MainQuestMini> widget;
  return widget;
}

// Three registry entries share Popup_Training and differ in the page they show; the popup
// manager's opener returns the popup without choosing a page.
void RegisterTraining() {
  PopupManager::Register<Popup_Training>(
      E_Popup::training, [] { return GrowthPopups::Get(Training(), "Popup_Training"); });
  ScreenRegistry::Add({"Popup_Training", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* popup = ScreenBuilder::Make<Popup_Training>(canvas, "Popup_Training");
                         popup->gameObject()->SetActive(true);
                         popup->ShowTraining();
                         popup->RefreshAlarm();
                         return popup->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_Training (growth)", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* popup = ScreenBuilder::Make<Popup_Training>(canvas, "Popup_Training");
                         popup->gameObject()->SetActive(true);
                         popup->ShowGrowth();
                         popup->RefreshAlarm();
                         return popup->gameObject();
                       }});
  // The panel is the training popup's stamp tab, shown in its popup.
  ScreenRegistry::Add({"UI_StampPanel", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* popup = ScreenBuilder::Make<Popup_Training>(canvas, "Popup_Training");
                         popup->gameObject()->SetActive(true);
                         // Set before ShowStamp, so that whatever the tab reads from the flag is
                         // fixed by this entry and not left to the popup's initial value.
                         popup->isTraining = false;
                         popup->ShowStamp();
                         return popup->gameObject();
                       },
                       {"goTab0", "goToggleNames0", "textChangePrice", "goPlasma"}});
  ScreenRegistry::Add({"Popup_StampInfo", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* popup = ScreenBuilder::Make<Popup_StampInfo>(canvas, "Popup_StampInfo");
                         popup->gameObject()->SetActive(true);
                         popup->isTraining = true;
                         // Grades count from 1 while the texts are indexed from 0: textRates[0]
                         // gets RateText(1, 1) and the last one RateText(1, kGrades).
                         for (int i = 0; i < Popup_StampInfo::kGrades; ++i)
                           popup->textRates[i]->SetText(Popup_StampInfo::RateText(1, i + 1));
                         popup->textDescription->SetText(FrameText::Get(Popup_StampInfo::kDescription));
                         return popup->gameObject();
                       }});
}

// Shows a widget over an open main-quest step (the sample record has claimed
// them all), then puts the record's own step back.
template <class Fill>
void OverOpenStep(int step, int value, Fill fill) {
  // Without a user record there is no main quest to replace, so the widget is filled as things
  // stand. This test has to come before quest() is used.
  if (!UserInfoManager::Instance() || !UserInfoManager::user()) return fill();
  std::optional<QuestInfo>& main = UserInfoManager::quest().mainQuest;
  // A full copy, because main is a reference into the live record and is overwritten below. A
  // record with no main quest is kept as an empty optional and put back as one.
  std::optional<QuestInfo> kept = main;
  QuestInfo open(step, E_QuestType::main);
  open.value = value;
  main = open;
  // The fill has to do all its reading before it returns. With step 1 and value 7 the widget sees
  // that quest during this call only; the next line restores the record's own.
  fill();
  main = kept;
}

// The top bar's main-quest place holds the small widget; the bar asks it to
// fill itself whenever the main quest changes.
UI_MainQuestMini* MiniOnTopBar() {
  // Gives null while there is no top bar, or the bar has no place for the widget, so callers must
  // test the result.
  Navigation_TopCanvas* top = Navigations::top();
  if (!top || !top->mainQuestMini) return nullptr;
  // The function returns a reference to its static handle, so this assignment fills the kept
  // handle itself and later calls find the same widget.
  if (!MainQuestMini())
    MainQuestMini() = ScreenBuilder::Make<UI_MainQuestMini>(top->mainQuestMini, "UI_MainQuestMini");
  return MainQuestMini().get();
}

void RegisterMainQuest() {
  ScreenRegistry::Add({"UI_MainQuestMini", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         // On the top bar the widget sits inside mainQuestMini; here a 320 by 90
                         // rectangle takes that role. MakeRect comes before the size, which
                         // belongs to the rectangle.
                         engine::GameObject* place = engine::GameObject::Create("MainQuestPlace", canvas);
                         place->transform().MakeRect();
                         place->transform().SetSizeDelta({320, 90});
                         auto* mini = ScreenBuilder::Make<UI_MainQuestMini>(place, "UI_MainQuestMini");
                         OverOpenStep(1, 7, [mini] { mini->Show(); });
                         return mini->gameObject();
                       }});
  // No screen of the game holds the panel; it is registered to be seen and tested.
  ScreenRegistry::Add({"UI_MainQuestPanel", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* panel = ScreenBuilder::Make<UI_MainQuestPanel>(canvas, "UI_MainQuestPanel");
                         OverOpenStep(1, 7, [panel] { panel->SetMainQuest(); });
                         return panel->gameObject();
                       }});
}

void RegisterLevelUp() {
  // The manager makes it visible, then shows the levels and rewards.
  PopupManager::Register<Popup_LevelUp>(
      E_Popup::levelUp, [] { return GrowthPopups::Get(LevelUp(), "Popup_LevelUp"); });
  // Fills the popup piece by piece with fixed numbers and three sample rewards instead of calling
  // Show, so no level change has to happen first.
  ScreenRegistry::Add({"Popup_LevelUp", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* popup = ScreenBuilder::Make<Popup_LevelUp>(canvas, "Popup_LevelUp");
                         popup->gameObject()->SetActive(true);
                         Popup_LevelUp::SetNum(popup->imgA, 10);
                         Popup_LevelUp::SetNum(popup->imgB, 9);
                         Popup_LevelUp::SetNum(popup->imgC, 10);
                         std::vector<InventoryItemInfo> rewards = {
                             InventoryItemInfo(902, BigInteger(2)), InventoryItemInfo(101, BigInteger(50)),
                             InventoryItemInfo(102, BigInteger(5000))};
                         // Walks the slots and not the rewards, so that spare slots are switched
                         // off: with three rewards, slots 0 to 2 are filled and any from slot 3 on
                         // are hidden. The test before SetData keeps rewards[i] in range.
                         for (size_t i = 0; i < popup->rewardItems.size(); ++i) {
                           popup->rewardItems[i]->gameObject()->SetActive(i < rewards.size());
                           if (i < rewards.size()) popup->rewardItems[i]->SetData(rewards[i]);
                         }
                         return popup->gameObject();
                       }});
}

void RegisterProfile() {
  PopupManager::Register<Popup_UserProfile>(
      E_Popup::profile, [] { return GrowthPopups::Get(Profile(), "Popup_UserProfile"); });
  // Shared by the plain and the tier entry. Both capture it by value, because the registry keeps
  // their lambdas after this function has returned and a reference would dangle.
  auto build = [](engine::GameObject* canvas, bool tier) {
    // Runs before either tab is filled, and is skipped when there is no status manager.
    if (StatusManager::Exists()) StatusManager::Instance()->UpdateStatus();
    auto* popup = ScreenBuilder::Make<Popup_UserProfile>(canvas, "Popup_UserProfile");
    popup->gameObject()->SetActive(true);
    if (tier)
      popup->ShowTierBattle();
    else
      popup->ShowInfo();
    return popup->gameObject();
  };
  ScreenRegistry::Add({"Popup_UserProfile", Kind::Popup,
                       [build](engine::GameObject* canvas) { return build(canvas, false); }});
  ScreenRegistry::Add({"UI_TierBattleStageBox", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* box = ScreenBuilder::Make<UI_TierBattleStageBox>(canvas, "UI_TierBattleStageBox");
                         // The size test below guards index 1: with fewer than two tiers in the
                         // table the box stays as it was built.
                         const auto& tiers = DatabaseUser::UserTierData::UserTierDataList;
                         // The tier to fight for next, as the ladder shows it.
                         if (tiers.size() > 1) box->Set(*tiers[1], 0, 0, tiers[1]->idx, 0);
                         return box->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_ChangeProfileImage", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* picker = ScreenBuilder::Make<Popup_ChangeProfileImage>(
                             canvas, "Popup_ChangeProfileImage");
                         // Runs the picker's real Show, which opens it as a modal, makes its cells
                         // and works out their locks from the current record.
                         picker->Show();
                         return picker->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_UserProfile (tier)", Kind::Popup,
                       [build](engine::GameObject* canvas) { return build(canvas, true); }});
}

engine::Handle<Popup_Collection_Compound>& CompoundPage() {
  static engine::Handle<Popup_Collection_Compound> page;
  return page;
}

// The compound page belongs to the collection popup, which opens it on its tab.
void RegisterCompound() {
  // A reference to the one set of hooks that all collection popups share, so what is assigned here
  // also reaches popups built earlier. The collection popup calls through it and does not need to
  // know the page's class.
  Popup_Collection::CompoundPage& hooks = Popup_Collection::compoundPage();
  hooks.build = [](engine::GameObject* area) {
    // Each build replaces the handle, so the two hooks below act on the page built last.
    CompoundPage() = Popup_Collection_Compound::MakeInPage(area);
  };
  hooks.show = [] {
    // The handle is empty before the first build and once the page is gone; the call then does
    // nothing.
    if (CompoundPage()) CompoundPage()->Show();
  };
  hooks.resetFilter = [] {
    // The collection popup calls this on closing even if its compound tab was never opened, hence
    // the test. Only the field changes; the page is not redrawn here.
    if (CompoundPage()) CompoundPage()->nowGrade = E_Grade::none;
  };
  ScreenRegistry::Add({"Popup_Collection_Compound", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* page = ScreenBuilder::Make<Popup_Collection_Compound>(
                             canvas, "Popup_Collection_Compound");
                         page->Show();
                         // Calls the auto button's handler after Show, so the entry presents the
                         // page as it stands after that click.
                         page->OnClickAutoBtn();
                         return page->gameObject();
                       }});
  // Seven cards of three normal sets revealed, those above normal with their flash.
  ScreenRegistry::Add({"Popup_CompoundReward", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* popup =
                             ScreenBuilder::Make<Popup_CompoundReward>(canvas, "Popup_CompoundReward");
                         popup->gameObject()->SetActive(true);
                         const auto& cards = DatabaseCard::CardData::CardDataList;
                         // Bounded by the card table as well as by 7, which keeps cards[i] in
                         // range: a table of 4 cards fills 4 boxes, an empty one fills none.
                         int count = std::min<int>(7, static_cast<int>(cards.size()));
                         popup->SetItemPos(count);
                         for (int i = 0; i < count; ++i) {
                           popup->boxes[i]->gameObject()->SetActive(true);
                           // SetCard comes before SetDisplay, so that the box is revealed with the
                           // card it has just been given.
                           popup->boxes[i]->SetCard(cards[i]->idx, E_Grade::normal);
                           popup->boxes[i]->SetDisplay();
                         }
                         return popup->gameObject();
                       }});
}

void RegisterQuest() {
  PopupManager::Register<Popup_Quest>(
      E_Popup::quest, [] { return GrowthPopups::Get(Quest(), "Popup_Quest"); });
  // Goes through the tab button's own handler, so a registered entry and a player's click reach a
  // tab by the same path. Captured by value below, as the lambdas outlive this function.
  auto build = [](engine::GameObject* canvas, int tab) {
    auto* popup = ScreenBuilder::Make<Popup_Quest>(canvas, "Popup_Quest");
    popup->gameObject()->SetActive(true);
    popup->OnClickTabBtn(tab);
    popup->RefreshAlarm();
    return popup->gameObject();
  };
  ScreenRegistry::Add({"Popup_Quest", Kind::Popup,
                       [build](engine::GameObject* canvas) { return build(canvas, Popup_Quest::kNormal); }});
  ScreenRegistry::Add({"Popup_Quest (daily)", Kind::Popup,
                       [build](engine::GameObject* canvas) { return build(canvas, Popup_Quest::kDaily); }});
}

}  // namespace

// None of these steps reads what another has registered, so they do not depend on their order.
void GrowthScreens::Register() {
  RegisterTraining();
  RegisterQuest();
  RegisterLevelUp();
  RegisterProfile();
  RegisterCompound();
  RegisterMainQuest();
}

void GrowthScreens::ShowMainQuest() {
  if (UI_MainQuestMini* mini = MiniOnTopBar()) mini->Show();
}

void GrowthScreens::OpenProfileTab(int tab) {
  // A closed popup is kept alive, so a filled handle does not mean an open profile; isShown
  // settles that. The handle is tested first because it is empty until the profile is first
  // opened.
  if (Profile() && Profile()->isShown()) Profile()->OnClickTab(tab);
}

void GrowthScreens::RefreshQuestPopup() {
  // Makes nothing: a quest popup that was never opened, or is shut, is left alone.
  if (Quest() && Quest()->isShown()) Quest()->Refresh();
}

void GrowthScreens::ShowLevelUp(int oldLevel, int newLevel,
                                const std::vector<InventoryItemInfo>& rewards) {
  // Unlike the two calls above, this one makes the popup when it is missing, so it also works
  // before the first opening.
  GrowthPopups::Get(LevelUp(), "Popup_LevelUp")->Show(oldLevel, newLevel, rewards);
}
