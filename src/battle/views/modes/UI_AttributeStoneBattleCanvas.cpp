/*
 * Puts the stone battle on screen and starts it. Awake creates the battle and installs it with
 * this canvas as its view, so StartBattle, which uses that battle without a null check, has to
 * come after Awake. Starting fills the labels, gives the battle the current clock, opens it, and
 * leaves placeholder stones to draw until the first real batch. The remaining overrides feed the
 * shared dungeon canvas its time format, total duration and return step.
 */
#include "battle/views/modes/UI_AttributeStoneBattleCanvas.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "app/SceneLoader.h"
#include "battle/rules/modes/AttributeStoneBattleManager.h"
#include "battle/rules/shared/BattleCard.h"
#include "battle/views/shared/BattleBackdrop.h"
#include "data/TableDataManager.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "player/AttributeStoneProgress.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"

void UI_AttributeStoneBattleCanvas::Build(ScreenBuilder& ui) {
  BuildCanvas(ui, BattleBackdrop::kAttributeStoneMap, [&] {
    ui.Object("Element").At(UiAlign::Center, 10, 0).Size(140, 56).Children([&] {
      ui.Image("Icon").At(UiAlign::Top).Size(30, 30).Bind("imgRightIcon", imgRightIcon);
      ui.Label("Name", "", Palette::kSmallSize).At(UiAlign::Bottom).Size(140, 24)
          .Bind("textRight", textRight);
    });
  });
}

void UI_AttributeStoneBattleCanvas::Awake() {
  // The view is attached before Install, so the battle already has its display when it is
  // installed.
  battle_ = std::make_unique<AttributeStoneBattleManager>();
  battle_->SetView(this);
  battle_->Install();
}

void UI_AttributeStoneBattleCanvas::OnDestroy() {
  // The base cleans up first, while the battle still exists; the null check covers a canvas
  // destroyed before Awake ran. The battle itself is freed with the canvas.
  UI_DungeonBattleCanvas::OnDestroy();
  if (battle_) battle_->Uninstall();
}

void UI_AttributeStoneBattleCanvas::StartBattle(E_Attribute type) {
  Show(type);
  // The clock is set before the battle starts, so the fight opens with the current game time in
  // place.
  battle_->SetClock(engine::Time::timeAsDouble());
  battle_->StartBattle(type);
  // The first stones stand in their row at the party from the first frame, until the real
  // batch marches in; only those wholly on the field are drawn.
  std::vector<BattleCard> stones;
  const E_Card kind = AttributeStoneBattleManager::StoneKind(type);
  for (int order = 0; order < kStandInStones; ++order) {
    BattleCard stone;
    stone.Reset(kind);
    stone.baseData.cardType = kind;
    stone.baseData.attribute = type;
    // Stone 0 stands exactly at the contact position and stone 3 stands three spawn intervals
    // further along.
    stone.x = battle_->settings.enemyContactXPos +
              battle_->settings.enemySpawnInterval * static_cast<float>(order);
    stone.y = 0;
    stones.push_back(stone);
  }
  SetFoeStandIns(std::move(stones));
  MarkStarted();
}

void UI_AttributeStoneBattleCanvas::Show(E_Attribute type) {
  // Clamped to 1..3 so that the text lookups stay in range. Titles count down from 51004 to 51002
  // while element names count up from 9019 to 9021.
  const int element = std::clamp(static_cast<int>(type), 1, 3);
  const std::string title = FrameText::Get(51005 - element);
  if (textTitle) textTitle->SetText(title);
  if (textRewardStageName) textRewardStageName->SetText(title);
  if (textRight) textRight->SetText(FrameText::Get(9018 + element));
  if (imgRightIcon)
    imgRightIcon->SetSprite(UI_ItemCell::IconOf(static_cast<E_InventoryItem>(
        AttributeStoneProgress::StoneCurrency(static_cast<E_Attribute>(element)))));
  SetKillCount(0);
}

std::string UI_AttributeStoneBattleCanvas::TimeText(float nowRestTime) {
  char text[32];
  // Negative time is raised to zero first; otherwise -0.02 would print as "-0.0".
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(std::max(0.0f, nowRestTime)));
  return text;
}

float UI_AttributeStoneBattleCanvas::WholeTime() {
  TableDataManager* tables = TableDataManager::Instance();
  // Without loaded tables the whole time is 0.
  return tables ? tables->GetAttributeStoneBattleData("battleTime") : 0.0f;
}

void UI_AttributeStoneBattleCanvas::SetTimeText(float nowRestTime) {
  if (textTime) textTime->SetText(TimeText(nowRestTime));
}

std::function<void()> UI_AttributeStoneBattleCanvas::AfterReturn() {
  SceneLoader* loader = SceneLoader::Instance();
  // SetAfterStone runs now, when the callback is requested, and its result is what runs later;
  // without a loader an empty function is returned, so a caller must test it before calling.
  return loader ? loader->SetAfterStone() : std::function<void()>();
}
