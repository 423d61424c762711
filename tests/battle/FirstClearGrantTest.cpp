// A stage's first clear grants its rewards as one record operation: one file write from the
// boss's fall until the clear dialog closes, and the top bar showing the new diamonds in the
// frame the rewards arrive.

#include <gtest/gtest.h>

#include "app/InputManager.h"
#include "app/SceneLoader.h"
#include "battle/BattleFixture.h"
#include "battle/views/stage/Popup_Webtoon.h"
#include "battle/views/stage/StageBattleField.h"
#include "core/BigNumber.h"
#include "data/DatabaseStage/ItemDrop.h"
#include "data/DatabaseStage/StageData.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "support/RecordedCalls.h"
#include "player/UserInfoManager.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CurrencyCell.h"

namespace {

constexpr int kClearFps = 60;

class FirstClearGrantTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    engine::GameObject::Create("Input")->AddComponent<InputManager>()->isStopEscape = false;
    canvas = ScreenBuilder::CreateCanvas("StageCanvas", 0);
  }

  // Stage 1's first clear gives diamonds only: nothing else in it refreshes the top bar.
  static void FirstClearGivesOnlyDiamonds() {
    auto stage = DatabaseStage::StageData::StageDataMap.at(1);
    auto& drops = DatabaseStage::ItemDrop::ItemDropList;
    std::erase_if(drops, [&](const auto& drop) {
      return drop->drop_idx == stage->first_clear_reward && drop->currency_type != 101;
    });
    for (const auto& drop : drops)
      if (drop->drop_idx == stage->first_clear_reward) drop->item_drop_rate = 1;
  }

  StageBattleField* MakeField() {
    battle.Uninstall();
    if (!Navigations::Instance()) Navigations::Create();
    StageBattleField* field = ScreenBuilder::Make<StageBattleField>(canvas, "StageBattleField");
    EXPECT_TRUE(harness.StepUntil([&] { return field->webtoon->isShowing(); }, 5 * kClearFps));
    field->webtoon->OnClickSkip();
    field->battle().SetAutoBoss(true);
    Navigations::Instance()->SetNavigationMode(E_NavigationMode::normalBattle);
    return field;
  }

  // The text of the top bar's diamond cell; empty when none shows.
  static std::string TopBarDiamonds() {
    Navigation_TopCanvas* top = Navigations::top();
    if (!top) return "";
    // The shown currencies are the active cells, in order.
    std::vector<E_Currency> shown = top->shownCurrencies();
    size_t active = 0;
    for (UI_CurrencyCell* cell : top->currency) {
      if (!cell->gameObject()->activeSelf()) continue;
      if (active < shown.size() && shown[active] == E_Currency::Dia) return cell->textAmount->text();
      ++active;
    }
    return "";
  }

  engine::GameObject* canvas = nullptr;
};

TEST_F(FirstClearGrantTest, OneWriteAndTheTopBarShowsTheDiamondsInTheSameFrame) {
  FirstClearGivesOnlyDiamonds();
  MakeBossHarmless();
  StageBattleField* field = MakeField();
  StageBattle& b = field->battle();
  ASSERT_TRUE(harness.StepUntil([&] { return b.isBossClear; }, 240 * kClearFps));
  const BigInteger dia = Currency(101);
  const int writes = UserInfoManager::Instance()->writeCount;
  RecordedCalls::Instance().Clear();

  ASSERT_TRUE(harness.StepUntil([&] { return b.isClearDialogOpen; }, 3 * kClearFps));
  ASSERT_GT(Currency(101), dia);
  EXPECT_EQ(TopBarDiamonds(), BigNumber::GetBigIntegerStringForKorean(Currency(101)));
  EXPECT_EQ(UserInfoManager::Instance()->writeCount, writes + 1);

  ASSERT_TRUE(harness.StepUntil([&] { return !b.isClearDialogOpen; }, 4 * kClearFps));
  EXPECT_EQ(UserInfoManager::Instance()->writeCount, writes + 1);
  // The diamonds are logged once, as the first clear's gain.
  ASSERT_EQ(RecordedCalls::Instance().Count("LogDiaData"), 1);
  EXPECT_NE(RecordedCalls::Instance().Details("LogDiaData")[0].find("\"type_id\":1,"),
            std::string::npos);
  EXPECT_EQ(RecordedCalls::Instance().Details("LogDiaGet"),
            std::vector<std::string>{(Currency(101) - dia).ToString()});
}

}  // namespace
