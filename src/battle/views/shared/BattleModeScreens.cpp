/*
 * Makes the battle-mode popups on demand and shows them. The three getters return a popup's
 * existing instance or build one on a shared canvas, and the openers work through those getters,
 * showing a popup only when it is shut. Register hands the lobby to the popup manager, two lookups
 * to the tutorial and a maker for each popup to the screen registry; those makers build on the
 * canvas they are given, not on the shared one. EnterTierBattle stands apart: it checks the
 * player's record and asks for a scene.
 */
#include "battle/views/shared/BattleModeScreens.h"

#include "app/SceneLoader.h"
#include "battle/views/modes/Popup_Raid.h"
#include "battle/views/stage/Popup_StageSelect.h"
#include "battle/views/stage/Popup_SweepBattle.h"
#include "battle/views/modes/RaidRankingResult.h"
#include "battle/views/modes/UI_RaidSLobby.h"
#include "battle/views/shared/UI_LeaderSkillCard.h"
#include "battle/views/shared/UI_LeaderSkillPanel.h"
#include "battle/views/stage/UI_StageSelectButton.h"
#include "engine/Object.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "frame/E_Popup.h"
#include "frame/FrameText.h"
#include "player/StatusManager.h"
#include "player/TierPromotion.h"
#include "player/TutorialTargets.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"
#include "frame/PopupManager.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr int kLobbySortingOrder = 300;
constexpr int kStageSelectText = 117061;
// The tier table's last battle is fought: nothing is left to challenge.
constexpr int kNoTierBattle = 20019;

// The canvas of the current scene; a scene load destroys it with the screens on it.
engine::GameObject* BattleScreensCanvas() {
  // The handle outlives the scene, so it is tested on each call: once the canvas is gone, the next
  // call makes a new one.
  static engine::Handle<engine::GameObject> canvas;
  if (!canvas) canvas = ScreenBuilder::CreateCanvas("BattleScreensCanvas", kLobbySortingOrder);
  return canvas.get();
}

}  // namespace

// An instance that already exists is returned whichever canvas it sits on, so the shared canvas is
// made only when a popup has to be built.
Popup_Raid* BattleModeScreens::Lobby() {
  if (Popup_Raid::Instance()) return Popup_Raid::Instance();
  return ScreenBuilder::Make<Popup_Raid>(BattleScreensCanvas(), "Popup_Raid");
}

Popup_StageSelect* BattleModeScreens::StageSelect() {
  if (Popup_StageSelect::Instance()) return Popup_StageSelect::Instance();
  return ScreenBuilder::Make<Popup_StageSelect>(BattleScreensCanvas(), "Popup_StageSelect");
}

Popup_SweepBattle* BattleModeScreens::Sweep() {
  if (Popup_SweepBattle::Instance()) return Popup_SweepBattle::Instance();
  return ScreenBuilder::Make<Popup_SweepBattle>(BattleScreensCanvas(), "Popup_SweepBattle");
}

// True means the scene load was asked for. A missing user or loader gives false with no message;
// only a refused challenge shows a toast.
bool BattleModeScreens::EnterTierBattle() {
  UserInfo::User* user = UserInfoManager::user();
  if (!user) return false;
  if (!TierPromotion::CanChallenge(*user)) {
    if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(kNoTierBattle);
    return false;
  }
  if (SceneLoader* loader = SceneLoader::Instance()) {
    loader->LoadScene(SceneName::TierBattle_v1, 1, nullptr);
    return true;
  }
  return false;
}

void BattleModeScreens::Register() {
  // The button is looked up when the lambda runs, so Register does not need one to exist; without
  // a button there is no target.
  TutorialTargets::Install("trStageSelectBtn", []() -> std::optional<TutorialTarget> {
    auto* button = engine::FindObjectOfType<UI_StageSelectButton>();
    return button ? TutorialTargets::Of(button->gameObject()) : std::nullopt;
  });
  // The first card of the bottom bar's leader-skill panel.
  TutorialTargets::Install("skillCards[0]", []() -> std::optional<TutorialTarget> {
    // The panel may be absent, or present with an empty first slot; both give no target.
    UI_LeaderSkillPanel* bar = UI_LeaderSkillPanel::Instance();
    return bar && bar->skillCards[0] ? TutorialTargets::Of(bar->skillCards[0]->gameObject())
                                     : std::nullopt;
  });
  // Going through Lobby() gives the manager the same instance the openers use.
  PopupManager::Register<Popup_Raid>(E_Popup::raid, [] { return Lobby(); });

  using Kind = ScreenRegistry::Kind;
  ScreenRegistry::Add({"Popup_Raid", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* lobby = ScreenBuilder::Make<Popup_Raid>(canvas, "Popup_Raid");
                         lobby->gameObject()->SetActive(true);
                         lobby->OnClickTabBtn(Popup_Raid::kRaidTab);
                         // Without a back end the ranking comes from the sample answer.
                         UserInfo* record = UserInfoManager::Instance()
                                                ? UserInfoManager::Instance()->userInfo()
                                                : nullptr;
                         // The name falls back to "Player" when there is no manager, no record or
                         // no display name.
                         const nlohmann::json answer = RaidRankingResult::SampleAnswer(
                             record && record->user.displayName ? *record->user.displayName
                                                                : "Player");
                         // One sample answer feeds both handlers, so the lobby and its ranking
                         // show matching data.
                         lobby->raidSLobby->OnSuccess(answer);
                         lobby->raidSLobby->OnGetWorldRanking(answer);
                         return lobby->gameObject();
                       },
                       {"bossCard", "textName", "textEnterBtn", "scroll", "imgFace", "textRank",
                        "textMaxScore", "textRewardCount", "rewardInfoPopup"}});
  ScreenRegistry::Add({"Popup_StageSelect", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* select =
                             ScreenBuilder::Make<Popup_StageSelect>(canvas, "Popup_StageSelect");
                         select->Show(true);
                         return select->gameObject();
                       },
                       {"textChapter", "textChapterName", "textStage", "textGold", "btn"}});
  ScreenRegistry::Add({"Popup_SweepBattle", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* sweep =
                             ScreenBuilder::Make<Popup_SweepBattle>(canvas, "Popup_SweepBattle");
                         // The status is updated before Show, so the popup opens on current
                         // values. Exists() is asked first, and without a manager the step is
                         // skipped.
                         if (StatusManager::Exists()) StatusManager::Instance()->UpdateStatus();
                         sweep->Show();
                         return sweep->gameObject();
                       }});
}

// The tab is chosen after Show, so the requested tab has the last word whatever Show opens with. A
// lobby already open only changes tab.
void BattleModeScreens::OpenLobbyTab(int tab) {
  Popup_Raid* lobby = Lobby();
  if (!lobby->isShown()) lobby->Show(true);
  lobby->OnClickTabBtn(tab);
}

// A sweep already open is left as it is: Show is not called a second time.
void BattleModeScreens::OpenSweep() {
  Popup_SweepBattle* sweep = Sweep();
  if (!sweep->isShown()) sweep->Show();
}
