/*
 * Draws the current main quest in a small button and decides what a tap on it does. Show and
 * OnClickBtn each read the quest record afresh and keep no copy. Its stateNum drives both: 0 is
 * running, 1 can be claimed, and 2 takes the quest off the top bar. Show must be called again
 * after the record changes.
 */
#include "screens/meta/UI_MainQuestMini.h"

#include "app/InputManager.h"
#include "core/InventoryItemInfo.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "player/QuestManager.h"
#include "player/RecordTables.h"
#include "player/SceneCommands.h"
#include "player/UserInfoManager.h"
#include "screens/meta/MainQuestText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_RewardItem.h"

void UI_MainQuestMini::Build(ScreenBuilder& ui) {
  ui.Root().Fill();
  ui.Button("Button", "", ButtonStyle::Grey).Fill().OnClick([this] { OnClickBtn(); })
      .Bind("button", button).Children([&] {
        // A tint over the whole button, hidden until Show finds the step ready. It ignores taps so
        // that they reach the button.
        ui.Image("Ready", "panel").Fill(2).Color({0.95f, 0.8f, 0.1f, 0.35f}).Raycast(false)
            .Active(false).Bind("goReady", goReady);
        ui.Widget<UI_RewardItem>("Reward").At(UiAlign::Left, 6, 0).Size(64, 80)
            .Bind("reward", reward);
        ui.Label("Title", "", Palette::kSmallSize).At(UiAlign::TopLeft, 78, -4).Size(156, 26)
            .Bold().TextColor(Palette::Gold()).Align(engine::TextAnchor::MiddleLeft)
            .BestFit(11, Palette::kSmallSize).Bind("textTitle", textTitle);
        ui.Label("Process", "", 16).At(UiAlign::TopRight, -6, -4).Size(72, 26)
            .Align(engine::TextAnchor::MiddleRight).BestFit(10, 16).Bind("textProcess", textProcess);
        ui.Label("Description", "", 16).At(UiAlign::BottomLeft, 78, 30).Size(236, 28)
            .Align(engine::TextAnchor::MiddleLeft).BestFit(10, 16).Bind("textDescription", textDescription);
        ui.Label("Gauge", "", 16).At(UiAlign::BottomLeft, 78, 4).Size(236, 26)
            .TextColor(Palette::Muted()).Align(engine::TextAnchor::MiddleLeft).BestFit(10, 16)
            .Bind("textGauge", textGauge);
      });
}

bool UI_MainQuestMini::isReady() const {
  // The manager is checked before its user and quest data are read.
  if (!UserInfoManager::Instance() || !UserInfoManager::user()) return false;
  const auto& main = UserInfoManager::quest().mainQuest;
  return main && main->stateNum == 1;
}

void UI_MainQuestMini::Show() {
  if (!UserInfoManager::Instance() || !UserInfoManager::user()) return;
  // A reference, not a copy, so a state changed by the MiniGauge call below is seen by the lines
  // after it.
  const std::optional<QuestInfo>& main = UserInfoManager::quest().mainQuest;
  if (!main) return;
  // First: a state step already met becomes ready here, and the rest shows that.
  std::string gauge = MainQuestText::MiniGauge(*main);
  // Checked again because that call can change the record.
  if (!main) return;
  if (main->stateNum == 2)
    if (Navigation_TopCanvas* top = Navigations::top()) top->SetMainQuest(false);
  // The ready look and the progress text depend on the state alone, so they are set before the
  // table row is needed.
  goReady->SetActive(main->stateNum != 0);
  textProcess->SetText(FrameText::Get(main->stateNum == 0 ? kRunningText : kReadyText));
  auto row = RecordTables::MainQuest(main->idx);
  // Without a table row the reward, title, goal and gauge keep what they showed before.
  if (!row) return;
  MainQuestText text = MainQuestText::Of(*main);
  reward->SetData(InventoryItemInfo(row->quest_reward_idx, BigInteger(row->quest_reward_amount)));
  textTitle->SetText(text.title);
  textDescription->SetText(text.mini);
  textGauge->SetText(gauge);
}

void UI_MainQuestMini::OnClickBtn() {
  // While popups are barred the tap gives only a short notice, and even a finished step is not
  // claimed.
  if (!InputManager::CanOpenPopup()) {
    if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(PopupManager::kNotYet);
    return;
  }
  QuestManager* quests = QuestManager::Instance();
  if (!quests || !UserInfoManager::Instance()) return;
  const auto& main = UserInfoManager::quest().mainQuest;
  // Decided by the record at the time of the tap, not by what was last drawn.
  if (main && main->stateNum != 0) {
    quests->OnClickRewardMain();
    return;
  }
  // The arrow shows the way when there is one; else the quest screen.
  if (SceneCommands::refreshes().PointMainQuestForMoment()) return;
  if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(E_Popup::quest);
}
