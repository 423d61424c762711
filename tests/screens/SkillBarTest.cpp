// The hero and leader skill bars on the bottom bar, in the game's own scenes over the sample
// record: taps go through the input path, the clock moves by a fixed step.

#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>
#include <chrono>
#include <string>
#include <vector>

#include "app/InputManager.h"
#include "app/SceneLoader.h"
#include "app/SystemManager.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "battle/rules/shared/BattleManager.h"
#include "battle/rules/stage/StageBattle.h"
#include "battle/views/shared/UI_LeaderSkillCard.h"
#include "battle/views/shared/UI_LeaderSkillPanel.h"
#include "battle/views/shared/UI_SkillCard.h"
#include "battle/views/shared/UI_SkillPanel.h"
#include "services/FirebaseManager.h"
#include "data/DatabaseStage/StageData.h"
#include "data/TableDataManager.h"
#include "data/TableSetCache.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/Navigation_BottomCanvas.h"
#include "frame/FrameText.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/ToastMessage.h"
#include "frame/UI_BuffBox.h"
#include "frame/Navigation_TopCanvas.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "player/CardGrowth.h"
#include "player/CardInfo.h"
#include "player/E_StoreBuff.h"
#include "player/LimitationManager.h"
#include "player/MissingNeighbour.h"
#include "player/IEconomyLog.h"
#include "player/NeighbourServices.h"
#include "player/UserInfoManager.h"
#include "screens/ScreenCatalog.h"
#include "screens/growth/Popup_InventoryQuestion.h"
#include "support/Harness.h"
#include "support/ScreenWorld.h"
#include "ui/ScreenHost.h"
#include "frame/RecordingPopup.h"
#include "ui/ScreenRegistry.h"
#include "ui/UI_CardFace.h"
#include "ui/UiArt.h"

namespace {

// The pearl log as the back end would get it.
class PearlLog : public IEconomyLog {
 public:
  // Kept in the order they arrive, so a test can check how many pearl records one purchase wrote
  // as well as what they hold. The other three kinds of record are dropped.
  std::vector<nlohmann::ordered_json> pearls;
  void LogDiaData(nlohmann::ordered_json) override {}
  void LogPearlData(nlohmann::ordered_json record) override { pearls.push_back(std::move(record)); }
  void LogScrollData(nlohmann::ordered_json) override {}
  void LogDiaGet(const BigInteger&) override {}
};

class SkillBarTest : public ::testing::Test {
 protected:
  // The clock and the screen size are fixed before the world is prepared and the first scene
  // loads, so nothing is built from the real date or another size. A fatal assertion in SetUp
  // makes gtest skip the test body, so the tests can rely on a started host.
  void SetUp() override {
    // A Sunday: the raid has its boss of the day.
    engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} +
                       std::chrono::hours(3));
    engine::Screen::SetSize(1280, 720);
    test::ScreenWorld::Prepare();
    // The scene's builder adds nothing, so the host starts in an empty scene and each test opens
    // the battle scene it needs on top of that.
    engine::SceneManager::Register("SkillBarHost", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("SkillBarHost");
    harness.Step(1);
    std::string error;
    ASSERT_TRUE(ScreenHost::Start(true, error)) << error;
    ScreenHost::managers()->AddComponent<InputManager>()->isStopEscape = false;
    // The once-a-run idle-reward popup would stand over the bar.
    StageBattle::IsAfkRewarded = true;
  }
  void TearDown() override {
    // The table cache and the clock outlive a single test. Without this the fixed Sunday and the
    // loaded tables would carry over into whatever runs next in the same process.
    Tabrel::QX::TableSetCache::Clear();
    engine::Clock::UseSystemClock();
  }

  // Gives the live record, not a copy: what a test writes here is what the screens and battle
  // rules read. It dereferences the manager unchecked, so call it only after SetUp has started the
  // host.
  UserInfo& record() { return *UserInfoManager::Instance()->userInfo(); }

  // Opens a battle scene by its name and steps until its fight runs.
  void Fight(const std::string& scene) {
    // Tests call this several times in a row to move from scene to scene. A fatal assertion in
    // here leaves only this helper, not the test that called it.
    ScreenRegistry::Opened opened = ScreenRegistry::Open(scene);
    ASSERT_TRUE(opened.ok) << opened.error;
    // Opened by name, not through the scene loader: tell the loader, as its own loads would.
    SceneLoader* loader = SceneLoader::Instance();
    // Added only when there is none yet, because one test may go through several scenes.
    if (!loader) loader = ScreenHost::managers()->AddComponent<SceneLoader>();
    // A name that matches no SceneName becomes NONE instead of failing here.
    loader->nowScene = SceneNameFromText(scene).value_or(SceneName::NONE);
    // The wait ends only when the battle runs and both skill panels exist, since the tests use the
    // panels' Instance() straight after this call. The bound is 1200 frames, 20 s at 60 frames a
    // second.
    ASSERT_TRUE(harness.StepUntil(
        [] {
          BattleManager* battle = BattleManager::nowBattle();
          return battle && battle->isGaming && UI_SkillPanel::Instance() &&
                 UI_LeaderSkillPanel::Instance();
        },
        60 * 20))
        << scene << " never began its fight";
    // Two more frames, so that the tests don't read the bar in the very frame in which the fight
    // began.
    harness.Step(2);
  }

  // A press and a release on the control's centre, through the event system.
  void Tap(const engine::GameObject* control) {
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->activeInHierarchy()) << control->name() << " is hidden";
    auto* canvas = control->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The centre is found in world space and turned into screen pixels by the control's own parent
    // canvas, because injected pointer positions are screen positions. A control outside a canvas
    // can't be tapped this way.
    engine::Vec2 at = canvas->WorldToScreen(control->transform().worldRect().center());
    // Each injected event is processed by hand and followed by a step, so press and release fall
    // in different frames. On return the game has had one frame after the release, which is the
    // state the callers assert on.
    engine::Input::InjectPointerDown(at.x, at.y);
    engine::EventSystem::Process();
    harness.Step();
    engine::Input::InjectPointerUp(at.x, at.y);
    engine::EventSystem::Process();
    harness.Step();
  }

  // Entries of the toast list can be null or hidden, so only those on screen count. A message
  // stays in the result for as long as its toast is visible: a test that checks the same text
  // twice has to step past the first one.
  std::vector<std::string> Toasts() {
    std::vector<std::string> shown;
    for (::ToastMessage* toast : PopupManager::Instance()->_Toasts)
      if (toast && toast->gameObject()->activeInHierarchy())
        shown.push_back(toast->textToast->text());
    return shown;
  }
  // Looks the expected text up in the loaded string table, so the tests name an index and don't
  // depend on the wording.
  bool Toasted(int textIdx) { return ToastedText(TableDataManager::Instance()->GetLocalString(textIdx)); }
  // Builds the locked-feature message with the limit's number filled in, so a toast about a
  // different limit doesn't match.
  bool ToastedForLimit(int limit) {
    return ToastedText(FrameText::Get(PopupManager::kLockedFeature, {std::to_string(limit)}));
  }
  // The whole text must be equal; a toast that merely contains it doesn't count.
  bool ToastedText(const std::string& text) {
    std::vector<std::string> shown = Toasts();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
  }

  test::Harness harness;
};

// All five scenes run in one test on purpose: that the bar is the same object from scene to scene
// can only be seen across several openings.
TEST_F(SkillBarTest, TheBarShowsTheTroopsCardsInEveryBattleScene) {
  UI_SkillPanel* first = nullptr;
  for (const char* scene : {"Stage_v1", "TierBattle_v1", "Raid_v2", "DestructionBattle_v1",
                            "AttributeStoneBattle_v1"}) {
    SCOPED_TRACE(scene);
    Fight(scene);
    UI_SkillPanel* bar = UI_SkillPanel::Instance();
    ASSERT_NE(bar, nullptr);
    // One bar for the whole run, in the bottom bar's place.
    if (!first) first = bar;
    EXPECT_EQ(bar, first);
    Navigation_BottomCanvas* bottom = Navigations::bottom();
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bar->gameObject()->parent(), bottom->skillPanel);
    EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
    EXPECT_EQ(UI_LeaderSkillPanel::Instance()->gameObject()->parent(), bottom->leaderSkillPanel);
    int shown = 0;
    for (int i = 0; i < static_cast<int>(bar->skillCards.size()); ++i) {
      UI_SkillCard* card = bar->skillCards[static_cast<size_t>(i)];
      // Slots from openSlotCount on are never asked of the inventory; their expected card is null
      // and their lock must show. With three open slots, indices 0 to 2 may show a face and index
      // 3 onwards must show a lock. An open slot without a card shows neither.
      CardInfo* owned = i < record().user.openSlotCount
                            ? record().inventory.GetCardInNowTroop(i)
                            : nullptr;
      EXPECT_EQ(card->smallCard->gameObject()->activeInHierarchy(), owned != nullptr) << i;
      EXPECT_EQ(card->goLockBtn->activeSelf(), i >= record().user.openSlotCount) << i;
      if (!owned) continue;
      ++shown;
      EXPECT_EQ(card->smallCard->shown().idx, owned->idx) << i;
      // The face tells the card's own level, not level 1.
      ASSERT_NE(card->smallCard->textLevel, nullptr);
      // Searched for rather than compared, so the label may hold other text around the number.
      EXPECT_NE(card->smallCard->textLevel->text().find(std::to_string(owned->level)),
                std::string::npos)
          << i << ": " << card->smallCard->textLevel->text();
    }
    // Without this an empty troop would skip every face check above and still pass.
    EXPECT_GE(shown, 1);
  }
}

TEST_F(SkillBarTest, TheRaidsBarShowsTheTroopBeforeThePartyArrives) {
  // Opened directly and not through Fight, which waits until the battle is running. This test
  // needs the earlier moment, when battle and bar exist but the party doesn't.
  ScreenRegistry::Opened opened = ScreenRegistry::Open("Raid_v2");
  ASSERT_TRUE(opened.ok) << opened.error;
  // Waits only for the battle and the panel to exist, for at most 300 frames, and leaves isGaming
  // out of the condition.
  ASSERT_TRUE(harness.StepUntil(
      [] { return BattleManager::nowBattle() && UI_SkillPanel::Instance(); }, 60 * 5));
  harness.Step(1);
  BattleManager* battle = BattleManager::nowBattle();
  ASSERT_EQ(battle->leaderCard(), nullptr);  // the party is still on its way in
  UI_SkillPanel* bar = UI_SkillPanel::Instance();
  int shown = 0;
  for (int i = 0; i < static_cast<int>(bar->skillCards.size()); ++i) {
    UI_SkillCard* card = bar->skillCards[static_cast<size_t>(i)];
    // The expected card comes from the record, not from the battle, which has no leader yet. The
    // bar must therefore be able to draw from the record alone.
    CardInfo* owned =
        i < record().user.openSlotCount ? record().inventory.GetCardInNowTroop(i) : nullptr;
    EXPECT_EQ(card->smallCard->gameObject()->activeInHierarchy(), owned != nullptr) << i;
    EXPECT_EQ(card->goLockBtn->activeSelf(), i >= record().user.openSlotCount) << i;
    if (owned) ++shown;
  }
  EXPECT_GE(shown, 1);
  // The leader's buttons show its skills, not three locks, once leader skills are open.
  if (LimitationManager::Instance() && LimitationManager::Instance()->leaderSkill) {
    int on = 0;
    for (UI_LeaderSkillCard* card : UI_LeaderSkillPanel::Instance()->skillCards)
      on += card->goOn->activeSelf() ? 1 : 0;
    EXPECT_GE(on, 1);
  }
}

TEST_F(SkillBarTest, TheTopBarsAutoButtonSwitchesTheBattleOfEveryScene) {
  // The switch lives where the game keeps it, which the top bar reads.
  if (!SystemManager::Exists()) ScreenHost::managers()->AddComponent<SystemManager>();
  // The automatic-play buff is marked as owned before any scene opens, so that the button is
  // tested for a player who has it.
  record().store.storeBuffs[static_cast<size_t>(E_StoreBuff::buffAuto)] = true;
  struct Case {
    const char* scene;
    bool switches;  // the attribute-stone battle keeps its own pace
  };
  for (const Case& c : {Case{"Stage_v1", true}, Case{"TierBattle_v1", true},
                        Case{"Raid_v2", true}, Case{"DestructionBattle_v1", true},
                        Case{"AttributeStoneBattle_v1", false}}) {
    SCOPED_TRACE(c.scene);
    Fight(c.scene);
    BattleManager* battle = BattleManager::nowBattle();
    ASSERT_NE(battle, nullptr);
    // Both directions are tested from a known start. Where the button works, false becomes true
    // and then true becomes false. In the attribute-stone battle false stays false and true stays
    // true, so the two expected values are c.switches and !c.switches, here false and true.
    battle->SetAutoBattle(false);
    Navigation_TopCanvas* top = Navigations::top();
    ASSERT_NE(top, nullptr);
    Tap(top->imgAuto->gameObject());
    EXPECT_EQ(battle->isAutoBattle(), c.switches);
    battle->SetAutoBattle(true);
    Tap(top->imgAuto->gameObject());
    EXPECT_EQ(battle->isAutoBattle(), !c.switches);
  }
  // Checked once after the loop, so it covers the presses of all five scenes: none of them may
  // have been counted as a call to a missing neighbour.
  EXPECT_EQ(MissingNeighbour::Count("IBattleCommands.SetAutoBattle"), 0);
}

TEST_F(SkillBarTest, TheDKeyMakesEverySkillUsableAtOnce) {
  Fight("Stage_v1");
  BattleManager* battle = BattleManager::nowBattle();
  ASSERT_NE(battle, nullptr);
  const int cardIdx = battle->skillPanel.slots[0].cardIdx;
  // The test needs a real card in the first slot, and 0 is the index of an empty one.
  ASSERT_NE(cardIdx, 0);
  const float now = static_cast<float>(battle->now());
  battle->resumeSkillTime = now + 100;  // the battle itself fires nothing meanwhile
  // The cool-down is started by hand, so the check before the key press is false for a known
  // reason and the change afterwards can be put down to the key.
  battle->skillPanel.SetSkillCoolTimeInPlay(cardIdx, now);
  harness.Step();
  // The time is read again and not taken from now, because the step has moved the battle's clock
  // on.
  ASSERT_FALSE(battle->skillPanel.CanUseSkill(cardIdx, static_cast<float>(battle->now()), true));
  engine::Input::InjectKey(engine::KeyCode::D);
  engine::EventSystem::Process();
  harness.Step();
  EXPECT_TRUE(battle->skillPanel.CanUseSkill(cardIdx, static_cast<float>(battle->now()), true));
}

TEST_F(SkillBarTest, TheBossFightsStartClosesOpenScreensAndTheTopBarsMenu) {
  Fight("Stage_v1");
  auto* stage = dynamic_cast<StageBattle*>(BattleManager::nowBattle());
  ASSERT_NE(stage, nullptr);
  int closed = 0;
  EscAction screen{&closed, "Close", nullptr, nullptr};
  // The lambda holds a copy of screen taken before run is assigned, so it doesn't contain itself.
  // Removal with that copy works only because entries are matched without looking at run, which is
  // empty in the copy.
  screen.run = [&closed, screen] {
    ++closed;
    InputManager::Remove(screen);
  };
  // Pushed only after run is set, so that the entry on the stack is one that can close itself.
  InputManager::Push(screen);
  Navigation_TopCanvas* top = Navigations::top();
  ASSERT_NE(top, nullptr);
  top->SetMenu(true);
  // Panel 1 is the opened menu and panel 0 the normal view. The check makes sure the menu really
  // was open, or the last two expectations would prove nothing.
  ASSERT_TRUE(top->rightTopPanels[1]->activeSelf());

  stage->StartBossBattle();
  EXPECT_EQ(closed, 1);
  // The stack is searched for this one entry instead of being expected empty, so entries that
  // belong to others don't matter.
  for (const EscAction& left : InputManager::Instance()->stack()) EXPECT_FALSE(left.SameAs(screen));
  EXPECT_TRUE(top->rightTopPanels[0]->activeSelf());
  EXPECT_FALSE(top->rightTopPanels[1]->activeSelf());
}

TEST_F(SkillBarTest, TheHeadlessPlayerSwitchesAutomaticPlayOnFromTheTopBarInEveryBattle) {
  if (!SystemManager::Exists()) ScreenHost::managers()->AddComponent<SystemManager>();
  record().store.storeBuffs[static_cast<size_t>(E_StoreBuff::buffAuto)] = true;
  // The counters are shared by the whole process, so they are cleared to make the running total
  // below start at zero.
  AutoPlayCounters::Clear();
  int toggles = 0;
  for (const char* scene : {"Stage_v1", "TierBattle_v1", "Raid_v2", "DestructionBattle_v1"}) {
    SCOPED_TRACE(scene);
    Fight(scene);
    BattleManager::nowBattle()->SetAutoBattle(false);
    AutoPlayer* player = engine::GameObject::Create("Hands")->AddComponent<AutoPlayer>();
    // The counter isn't cleared between scenes, so the expected value grows with each: 1 after the
    // first scene and 4 after the last. A second toggle in one scene would overshoot the total and
    // be noticed.
    ++toggles;
    // The player's presses go through the event system each frame, as the game's loop does.
    ASSERT_TRUE(harness.StepUntil(
        [&] {
          // Processing sits inside the condition so that it happens again for each check while the
          // harness steps; otherwise the player's presses would stay undelivered.
          engine::EventSystem::Process();
          return AutoPlayCounters::Get("actions", "autoToggles") == toggles;
        },
        60 * 5));
    EXPECT_TRUE(BattleManager::nowBattle()->isAutoBattle());
    // The player is removed and a frame stepped before the next scene opens, so an old player
    // can't press there and add to the count.
    engine::GameObject::Destroy(player->gameObject());
    harness.Step();
  }
}

TEST_F(SkillBarTest, ANewStageAsksForTheStageRankAndTheTopBarShowsTheAnswer) {
  Fight("Stage_v1");
  // A client with no back end behind it: the test gives the answer itself.
  if (!FirebaseManager::Exists())
    engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
  FirebaseManager* client = FirebaseManager::Instance();
  auto* stage = dynamic_cast<StageBattle*>(BattleManager::nowBattle());
  ASSERT_NE(stage, nullptr);
  Navigation_TopCanvas* top = Navigations::top();
  client->myStageRanking = 999;  // what the answer before the new stage said
  // Draws the old rank first, so the bar really has a stale text that the new answer must replace.
  top->RefreshRank();
  // The stage after the record's highest one. The test needs the table to hold such a row, so a
  // sample record at the last stage would stop it here.
  auto next = TableDataManager::Instance()->GetStageDataByIdx(record().user.highestStage + 1);
  ASSERT_TRUE(next);
  stage->StartNewStage(next->chapter, next->stage);
  harness.Step(10);
  // Given only after ten frames, as an answer that comes late, and without calling RefreshRank.
  // The top bar has to pick the new value up by itself within the next ten frames.
  client->myStageRanking = 5;  // the answer to the new stage's request
  harness.Step(10);
  EXPECT_EQ(top->textRank->text(),
            FrameText::Get(Navigation_TopCanvas::kRankFormat,
                           {std::to_string(client->myStageRanking)}));
}

struct SlotCase {
  const char* name;
  // Added to the exact price: -1 leaves the player one pearl short, 5 leaves five pearls after
  // paying.
  int pearlsOverPrice;  // negative: short of the price
};

class SkillBarSlotTest : public SkillBarTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SkillBarSlotTest, TheLockOpensTheNextSlotOnlyWhenThePearlsCoverIt) {
  UserInfo::User& user = record().user;
  // Set before the fight begins, so the bar is drawn with three open slots and the lock under test
  // is the fourth one, at index 3.
  user.openSlotCount = 3;
  Fight("Stage_v1");
  const int slot = user.openSlotCount;
  BigInteger price;
  // Card positions count from 0 but the price is asked by slot number counted from 1, so index 3
  // asks for the price of slot 4.
  ASSERT_TRUE(CardGrowth::SlotOpenPrice(slot + 1, price));
  user.pearlCount = price + BigInteger(GetParam().pearlsOverPrice);
  const BigInteger before = user.pearlCount;
  UI_SkillCard* card = UI_SkillPanel::Instance()->skillCards[static_cast<size_t>(slot)];
  ASSERT_TRUE(card->goLockBtn->activeInHierarchy());
  PearlLog log;
  // The service gets the address of a local object, so the log is taken out again below, once the
  // purchase has been answered and before the object goes out of scope.
  NeighbourServices::SetEconomyLog(&log);

  Tap(card->goLockBtn);
  Popup_InventoryQuestion* question = Popup_InventoryQuestion::Instance();
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(question->isShown());
  // The lock's tap only brings up the question; the purchase is decided by this second tap on its
  // OK button.
  Tap(question->gameObject()->FindChild("Window/OkBtn"));
  NeighbourServices::SetEconomyLog(nullptr);

  if (GetParam().pearlsOverPrice < 0) {
    EXPECT_TRUE(Toasted(UI_SkillPanel::kPearlsShort));
    EXPECT_EQ(user.openSlotCount, slot);
    EXPECT_EQ(user.pearlCount, before);
    EXPECT_NE(card->aniState(), "open");
    EXPECT_TRUE(log.pearls.empty());
    // 120 frames are 2 s, longer than the 1.4 s after which a successful opening redraws the slot,
    // so a lock that vanished late would be caught too.
    harness.Step(120);
    EXPECT_TRUE(card->goLockBtn->activeSelf());
    return;
  }
  EXPECT_TRUE(Toasted(UI_SkillPanel::kSlotOpened));
  EXPECT_EQ(user.openSlotCount, slot + 1);
  // Exactly the price is taken: the player starts with price + 5 and ends with 5.
  EXPECT_EQ(user.pearlCount, before - price);
  EXPECT_EQ(card->aniState(), "open");
  ASSERT_EQ(log.pearls.size(), 1u);
  EXPECT_EQ(log.pearls[0]["type"], 2);
  // For index 3 this is 3 + 1 + 8 = 12, so the logged id follows the slot's number counted from 1.
  EXPECT_EQ(log.pearls[0]["type_id"], slot + 1 + 8);
  // The log carries the price as text, as BigInteger writes it, and not the pearls left.
  EXPECT_EQ(log.pearls[0]["count"], price.ToString());
  // The lock stays while the slot opens, and goes with the redraw 1.4 s later.
  harness.Step(60);
  // 60 frames are 1 s, still before the redraw at 1.4 s. The 40 after it make 100 frames, about
  // 1.67 s, which is past it.
  EXPECT_TRUE(card->goLockBtn->activeSelf());
  harness.Step(40);
  EXPECT_FALSE(card->goLockBtn->activeSelf());
  // Which of the two shows depends on whether the record holds a card for the new slot; either one
  // means the slot is open.
  EXPECT_TRUE(card->goPlusBtn->activeSelf() || card->smallCard->gameObject()->activeSelf());
}

// The name in each SlotCase becomes part of the test's name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Pearls, SkillBarSlotTest,
                         ::testing::Values(SlotCase{"OneShort", -1}, SlotCase{"Enough", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first leader button that shows a skill, with automatic play off.
UI_LeaderSkillCard* ReadyLeaderButton() {
  // Asks the battle's model, by the button's num and the current time, so locked or cooling skills
  // are passed over. It gives null when none is ready, and it doesn't switch automatic play off
  // itself: callers do so first, or the battle could use the skill before the tap.
  BattleManager* battle = BattleManager::nowBattle();
  for (UI_LeaderSkillCard* card : UI_LeaderSkillPanel::Instance()->skillCards)
    if (battle->leaderSkillPanel.CanUseSkill(card->num, static_cast<float>(battle->now()),
                                              battle->isGaming))
      return card;
  return nullptr;
}

TEST_F(SkillBarTest, ALeaderButtonTapFiresItsSkillOnceAndStartsItsCoolDown) {
  ASSERT_TRUE(LimitationManager::Instance()->leaderSkill);
  Fight("Stage_v1");
  BattleManager* battle = BattleManager::nowBattle();
  battle->SetAutoBattle(false);
  UI_LeaderSkillCard* button = ReadyLeaderButton();
  ASSERT_NE(button, nullptr);
  // A reference to the live model entry, so the checks after the tap see the changed state. The
  // button's num is the index into the model's cards.
  const LeaderSkillBarModel::Card& model =
      battle->leaderSkillPanel.skillCards[static_cast<size_t>(button->num)];
  // The tap is measured against this count, so skills fired earlier in the fight don't matter.
  const int fired = battle->report.leaderSkills;

  Tap(button->goButton);
  EXPECT_EQ(battle->report.leaderSkills, fired + 1);
  EXPECT_FALSE(model.isAvailable);
  EXPECT_GT(model.timeEndCool, static_cast<float>(battle->now()));
  // A second tap during the cool-down does nothing.
  Tap(button->goButton);
  EXPECT_EQ(battle->report.leaderSkills, fired + 1);
}

TEST_F(SkillBarTest, TheCountDownIsRedrawnAtMostEveryTenthOfASecond) {
  Fight("Stage_v1");
  BattleManager* battle = BattleManager::nowBattle();
  battle->SetAutoBattle(false);
  UI_LeaderSkillCard* button = ReadyLeaderButton();
  ASSERT_NE(button, nullptr);
  Tap(button->goButton);
  ASSERT_TRUE(button->goCooltime->activeSelf());
  std::vector<float> redraws;
  // The button moves nextUpdateTime on when it redraws, so a changed value is taken as the sign of
  // a redraw.
  float last = button->nextUpdateTime;
  for (int frame = 0; frame < 90; ++frame) {
    harness.Step();
    if (button->nextUpdateTime != last) {
      last = button->nextUpdateTime;
      redraws.push_back(last);
    }
  }
  // 1.5 s at 60 frames a second: about fifteen redraws, never two within 0.1 s.
  EXPECT_GE(redraws.size(), 12u);
  // 90 frames at one redraw in 6 give 15. If rounding pushes a redraw to the seventh frame, 90 / 7
  // still gives 12, which is why the bounds leave some room.
  EXPECT_LE(redraws.size(), 16u);
  for (size_t k = 1; k < redraws.size(); ++k)
    EXPECT_GE(redraws[k] - redraws[k - 1], UI_LeaderSkillCard::kRedrawInterval - 1e-4f) << k;
  // nextUpdateTime lies 0.1 s after the redraw that set it, so last - 0.1 is when the text was
  // drawn. The text must match the time left at that moment, not at the current frame.
  const auto& model = battle->leaderSkillPanel.skillCards[static_cast<size_t>(button->num)];
  EXPECT_EQ(button->textCoolTime->text(),
            UI_LeaderSkillCard::CountDownText(model.timeEndCool - (last - 0.1f)));
}

TEST_F(SkillBarTest, AnEmptyOpenSlotsButtonOpensTheTroopOnlyOnceItIsUnlocked) {
  // The troop screen as the popup manager opens it, counted.
  using Troop = test::RecordingPopup<0>;
  Troop::Register(E_Popup::troop, "troop");
  // Emptied before the fight starts, so the bar is first drawn with the plus button on this slot.
  record().inventory.GetNowTroop().slots[1] = 0;
  Fight("Stage_v1");
  UI_SkillCard* card = UI_SkillPanel::Instance()->skillCards[1];
  // Locked comes first because the count of openings adds up: 0 after the locked tap, 1 after the
  // unlocked one.
  for (bool unlocked : {false, true}) {
    SCOPED_TRACE(unlocked ? "unlocked" : "locked");
    LimitationManager::Instance()->troopFormation = unlocked;
    ASSERT_TRUE(card->goPlusBtn->activeInHierarchy());
    Tap(card->goPlusBtn);
    EXPECT_EQ(Troop::Count("troop"), unlocked ? 1 : 0);
    EXPECT_EQ(ToastedForLimit(UI_SkillCard::kTroopLimit), !unlocked);
    // Without the wait the locked round's toast would still be visible and the unlocked round
    // would find it.
    harness.Step(120);  // the toast goes
  }
  // The registration belongs to the popup manager and would otherwise stay after this test.
  PopupManager::Unregister(E_Popup::troop);
}

TEST_F(SkillBarTest, ALevelUpsOpeningPlaysOnItsSlotThroughTheFrame) {
  Fight("Stage_v1");
  // Cleared so that the last check speaks only of what this call logged.
  harness.ClearLog();
  NeighbourServices::screens().OpenSkillSlot(5);
  harness.Step(2);
  EXPECT_EQ(UI_SkillPanel::Instance()->skillCards[5]->aniState(), "open");
  // The neighbour must stay idle, which shows that the number passed is the card's index counted
  // from 0.
  EXPECT_EQ(UI_SkillPanel::Instance()->skillCards[4]->aniState(), "Idle");
  EXPECT_FALSE(harness.LogContains("not wired"));
}

TEST_F(SkillBarTest, ALeaderButtonBeforeLeaderSkillsUnlockOnlySaysWhenTheyDo) {
  Fight("Stage_v1");
  BattleManager* battle = BattleManager::nowBattle();
  LimitationManager::Instance()->leaderSkill = false;
  // The flag is changed in the middle of a fight, so the panel has to be refreshed before the
  // button can show its locked state.
  battle->RefreshLeaderSkillPanel();
  harness.Step(2);
  const int fired = battle->report.leaderSkills;
  UI_LeaderSkillCard* button = UI_LeaderSkillPanel::Instance()->skillCards[0];
  EXPECT_EQ(button->aniState(), "off");
  Tap(button->goButton);
  EXPECT_TRUE(ToastedForLimit(UI_LeaderSkillCard::kLeaderSkillLimit));
  EXPECT_EQ(battle->report.leaderSkills, fired);
}

TEST_F(SkillBarTest, TheLeadersBuffShowsOnTheTopBarsBuffBox) {
  Fight("Stage_v1");
  BattleManager* battle = BattleManager::nowBattle();
  battle->SetAutoBattle(false);
  // The buff skill is the second button's (its kind 2) when its row has a buff time.
  const auto& model = battle->leaderSkillPanel.skillCards[1];
  // The last two digits of idx tell the kind, so an idx of 302 would pass. A null row, another
  // kind or no buff time skips the test instead of failing it, since that depends on the sample
  // data.
  if (!model.data || model.data->idx % 100 != 2 || model.data->buff_duration_time <= 0)
    GTEST_SKIP() << "the sample leader's second button holds no buff skill";
  UI_LeaderSkillCard* button = UI_LeaderSkillPanel::Instance()->skillCards[1];
  Tap(button->goButton);
  ASSERT_TRUE(harness.StepUntil([&] { return model.isNowBuff; }, 60));
  harness.Step(30);
  UI_BuffBox* box = Navigations::top()->buffBox;
  EXPECT_TRUE(box->gameObject()->activeInHierarchy());
  EXPECT_EQ(button->aniState(), "wing_buff");
  // While the buff lasts the button shows the buff's animation, and the count-down stays hidden.
  EXPECT_FALSE(button->goCooltime->activeSelf());
}

// Needs no fixture, since the text depends only on the number passed in.
TEST(SkillBarCountDownText, WholeSecondsWithDigitGrouping) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Seconds are rounded to the nearest whole, not up: 9.4 gives 9 and 9.6 gives 10. Negative time
  // reads as 0, and groups of three digits are split by commas, as in 1234.4 to 1,234.
  for (const Case& c : {Case{0, "0"}, Case{-2, "0"}, Case{9.4f, "9"}, Case{9.6f, "10"},
                        Case{1234.4f, "1,234"}, Case{1000000, "1,000,000"}})
    EXPECT_EQ(UI_LeaderSkillCard::CountDownText(c.seconds), c.text) << c.seconds;
}

}  // namespace
