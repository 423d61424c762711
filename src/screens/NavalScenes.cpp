/*
 * Sets up the naval battle scene and lists it in the screen registry beside the naval popups, the
 * naval top display and three duel panels. The scene entry registers the builder and loads the
 * scene, which makes its own canvas. The other entries build one piece on the canvas they are
 * given, fill it where needed with sample values, and return its object. The duel panels share one
 * made-up player and one stand-by portrait, so they have something to show without a real
 * opponent.
 */
#include "screens/NavalScenes.h"

#include <string>

#include "app/SceneName.h"
#include "battle/views/naval/NavalBattleField.h"
#include "battle/views/naval/Naval_Popup_ArrowShop.h"
#include "battle/views/naval/Naval_Popup_Lobby.h"
#include "battle/views/naval/Naval_Popup_Result.h"
#include "battle/views/naval/Naval_TopCanvas.h"
#include "battle/views/modes/Pvp_Popup_StatisticsCardItem.h"
#include "battle/views/modes/Pvp_UserInfoSet.h"
#include "battle/views/modes/Pvp_UserInfoSetForResult.h"
#include "data/DatabaseCard/CardData.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/SleepModeManager.h"
#include "player/SceneCommands.h"
#include "screens/ScreenCommands.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"
#include "ui/UI_CardFace.h"
#include "ui/UiPortrait.h"

namespace {

// Over the navigation bars, which the naval modes leave as they were, and under the popups.
constexpr int kNavalSortingOrder = 200;

// Makes no StatusManager or QuestManager, unlike the stage, dungeon and mode scenes. The battle
// field is added before the popups and the frame; the frame and the sleep mode are made only if
// none exists.
void BuildNaval(engine::Scene&) {
  ScreenCommands::Install();
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("NavalCanvas", kNavalSortingOrder);
  ScreenBuilder::Make<NavalBattleField>(canvas, "NavalBattleField");
  PopupManager::Create();
  if (!Navigations::Instance()) Navigations::Create();
  if (!SleepModeManager::Instance()) SleepModeManager::Create();
}

// Returned by value, so each panel gets a fresh copy and cannot change what the next one shows.
// Fields not set here keep what Pvp_UserInfo starts with.
Pvp_UserInfo SampleDuelist() {
  Pvp_UserInfo user;
  user.id = 1;
  user.level = 87;
  user.rank = 12;
  user.score = 2450;
  user.faceIdx = 1;
  user.totalWin = 31;
  user.totalLose = 9;
  user.battlePower = 152000;
  user.name = "Guest-2450";
  user.readyString = "...";
  user.winString = "GG!";
  user.loseString = "Next time.";
  user.totalHp = 1;
  return user;
}

// The sample duelist's face where the panel found no picture of its own: the portrait a player
// starts with, not a flat square.
void ShowDuelistFace(engine::Image& face) {
  // Has to run after SetUser, which may already have given the image a picture; that picture is
  // then kept. Only an image without a sprite gets the default face.
  if (face.sprite()) return;
  face.SetSprite(UiPortrait::Face(Navigation_TopCanvas::kDefaultFace));
  // Opaque white replaces whatever tint the image had, so that the portrait shows in its own
  // colours.
  face.SetColor({1, 1, 1, 1});
}

// For parts that need no filling: makes the component and gives back its object, the form in which
// the registry's functions return their result. T has to be named at the call, since no argument
// carries it.
template <class T>
engine::GameObject* Built(engine::GameObject* canvas, const char* name) {
  return ScreenBuilder::Make<T>(canvas, name)->gameObject();
}

}  // namespace

void NavalScenes::Register() {
  engine::SceneManager::Register(SceneNameText(SceneName::NavalBattle_v1), BuildNaval);
  // The naval modes run their own fight, which the top bar does not switch.
  SceneCommands::Declare(SceneNameText(SceneName::NavalBattle_v1), {SceneCommands::Command::openers, SceneCommands::Command::refreshes});
}

void NavalScenes::RegisterEntries() {
  using Kind = ScreenRegistry::Kind;
  // The scene can be loaded by name as soon as the entries are added, not only after its entry has
  // been opened. The entry calls Register again all the same.
  Register();
  ScreenRegistry::Add({"NavalBattle_v1", Kind::Scene,
                       [](engine::GameObject*) -> engine::GameObject* {
                         // The name loaded next has to equal
                         // SceneNameText(SceneName::NavalBattle_v1), under which BuildNaval is
                         // registered. The scene has its own canvas, so the one passed in is not
                         // used and nullptr is returned.
                         Register();
                         engine::SceneManager::LoadScene("NavalBattle_v1");
                         return nullptr;
                       },
                       {"myShip", "enemyShip0", "enemyShip1", "topCanvas", "lobby", "result"}});
  ScreenRegistry::Add({"Naval_Popup_Lobby", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* lobby = ScreenBuilder::Make<Naval_Popup_Lobby>(canvas,
                                                                              "Naval_Popup_Lobby");
                         lobby->Show();
                         return lobby->gameObject();
                       }});
  ScreenRegistry::Add({"Naval_Popup_Result", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* result = ScreenBuilder::Make<Naval_Popup_Result>(
                             canvas, "Naval_Popup_Result");
                         result->ShowLose();
                         return result->gameObject();
                       }});
  ScreenRegistry::Add({"Naval_TopCanvas", Kind::Screen,
                       [](engine::GameObject* canvas) {
                         auto* top = ScreenBuilder::Make<Naval_TopCanvas>(canvas,
                                                                          "Naval_TopCanvas");
                         top->SetTime(14);
                         return top->gameObject();
                       }});
  ScreenRegistry::Add({"Naval_Popup_ArrowShop", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         return Built<Naval_Popup_ArrowShop>(canvas, "Naval_Popup_ArrowShop");
                       }});
  ScreenRegistry::Add({"Pvp_UserInfoSet", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* set = ScreenBuilder::Make<Pvp_UserInfoSet>(canvas,
                                                                          "Pvp_UserInfoSet");
                         set->SetUser(SampleDuelist());
                         // imgFace is dereferenced here, so Make or SetUser must have set it by
                         // now.
                         ShowDuelistFace(*set->imgFace);
                         // Set after SetUser, so the bar ends at 0.64 whatever SetUser did to it.
                         set->SetHpFilled(0.64f);
                         return set->gameObject();
                       }});
  ScreenRegistry::Add({"Pvp_UserInfoSetForResult", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* set = ScreenBuilder::Make<Pvp_UserInfoSetForResult>(
                             canvas, "Pvp_UserInfoSetForResult");
                         set->SetUser(SampleDuelist(), true);
                         ShowDuelistFace(*set->imgFace);
                         return set->gameObject();
                       }});
  ScreenRegistry::Add({"Pvp_Popup_StatisticsCardItem", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* row = ScreenBuilder::Make<Pvp_Popup_StatisticsCardItem>(
                             canvas, "Pvp_Popup_StatisticsCardItem");
                         const auto& cards = DatabaseCard::CardData::CardDataList;
                         // The table may be empty or its first row null; the row then keeps the
                         // card it was made with, and the damage figures below are still filled
                         // in.
                         if (!cards.empty() && cards.front())
                           row->card->SetCardIdx(cards.front()->idx);
                         // A duel's damage dealt and taken, each bar as long as its share of the larger.
                         const float dealt = 152340, taken = 48210;
                         // The cast matters: std::to_string on a float would give "152340.000000",
                         // on an int it gives "152340".
                         row->textAttack->SetText(std::to_string(static_cast<int>(dealt)));
                         row->textDamaged->SetText(std::to_string(static_cast<int>(taken)));
                         // The larger value takes the full maxWidth. The damage taken is 48210 of
                         // 152340, so its bar is about 0.316 of that width: a maxWidth of 200
                         // would give about 63. Both values are floats, so the division keeps its
                         // fraction. With other samples, dealt must stay the larger and above zero
                         // for this to hold.
                         row->imgAttack->transform().SetSizeDelta({row->maxWidth, 30});
                         row->imgDamaged->transform().SetSizeDelta({row->maxWidth * taken / dealt, 30});
                         return row->gameObject();
                       }});
}
