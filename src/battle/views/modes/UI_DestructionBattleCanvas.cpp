/*
 * Puts a destruction battle on screen and starts it for a given kind and stage. Awake creates and
 * installs the battle, which StartDestruction then relies on. The labels and backdrop are set
 * first, then the battle is asked to open the stage, and only if it agrees are placeholder targets
 * put up and the canvas marked as started. The remaining overrides give the shared dungeon canvas
 * its time format, failure text and return step.
 */
#include "battle/views/modes/UI_DestructionBattleCanvas.h"

#include <cmath>

#include "app/SceneLoader.h"
#include "battle/views/shared/BattleBackdrop.h"
#include "engine/Time.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "player/DestructionStages.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"

void UI_DestructionBattleCanvas::Build(ScreenBuilder& ui) {
  BuildCanvas(ui, BattleBackdrop::kDestructionMap, [&] {
    ui.Object("Reward").At(UiAlign::Center, 10, 0).Size(120, 56).Children([&] {
      ui.Image("Icon").At(UiAlign::Top).Size(30, 30).Bind("imgIcons", imgIcons);
      ui.Label("Name", "", Palette::kSmallSize).At(UiAlign::Bottom).Size(120, 24)
          .Bind("textIcon", textIcon);
    });
  });
}

void UI_DestructionBattleCanvas::Awake() {
  battle_ = std::make_unique<DestructionBattleManager>();
  // The battle gets its view before it is installed.
  battle_->SetView(this);
  battle_->Install();
}

void UI_DestructionBattleCanvas::OnDestroy() {
  // Base cleanup comes before the battle is uninstalled, so the battle is still in place while the
  // base tears down.
  UI_DungeonBattleCanvas::OnDestroy();
  if (battle_) battle_->Uninstall();
}

bool UI_DestructionBattleCanvas::StartDestruction(E_Destruction type, int num) {
  Show(type, num);
  battle_->SetClock(engine::Time::timeAsDouble());
  // A refused stage leaves the title and backdrop already changed, but no targets are placed and
  // the canvas is not marked as started.
  if (!battle_->StartDestruction(type, num)) return false;
  // The targets stand where the fight brings them from the first frame.
  std::vector<BattleCard> targets;
  for (int order = 0; order < DestructionBattleManager::kTargetsPerWave; ++order) {
    BattleCard target;
    const E_Card kind = DestructionBattleManager::TargetKind(type);
    target.Reset(kind);
    target.baseData.cardType = kind;
    // Spacing equals the distance of the first spawn: target 0 stands at firstEnemySpawnX, target
    // 1 at twice that. The height is shifted by an offset that depends on the kind.
    target.x = battle_->firstEnemySpawnX * static_cast<float>(1 + order);
    target.y = battle_->firstEnemySpawnY + DestructionBattleManager::TargetHeightOffset(type);
    targets.push_back(target);
  }
  SetFoeStandIns(std::move(targets));
  MarkStarted();
  return true;
}

namespace {

// The backdrop of each kind's field: the dry road, the night, the red rock.
int MapOf(E_Destruction type) {
  // The default branch serves stone and would also catch an unlisted value, so a map number is
  // returned in every case.
  switch (type) {
    case E_Destruction::gold:
      return BattleBackdrop::kDestructionMap;
    case E_Destruction::exp:
      return BattleBackdrop::kRaidMap;
    default:
      return 5;
  }
}

}  // namespace

void UI_DestructionBattleCanvas::Show(E_Destruction type, int num) {
  SetBackdrop(MapOf(type));
  // The kind selects the text id, counted from 50001, and the stage number is appended directly
  // with no separator added here.
  const std::string title = FrameText::Get(static_cast<int>(type) + 50001) + std::to_string(num);
  if (textTitle) textTitle->SetText(title);
  if (textRewardStageName) textRewardStageName->SetText(title);
  if (imgIcons)
    imgIcons->SetSprite(UI_ItemCell::IconOf(
        static_cast<E_InventoryItem>(DestructionStages::GetReward(type))));
  const int iconText = type == E_Destruction::gold  ? 9016
                       : type == E_Destruction::exp ? 9017
                                                    : 9018;
  if (textIcon) textIcon->SetText(FrameText::Get(iconText));
  SetKillCount(0);
}

void UI_DestructionBattleCanvas::SetTimeText(float nowRestTime) {
  // Rounds down after raising negatives to zero: 9.96 shows 9, and the display already reads 0
  // during the last second.
  if (textTime)
    textTime->SetText(std::to_string(static_cast<int>(std::floor(std::max(0.0f, nowRestTime)))));
}

int UI_DestructionBattleCanvas::FailedText(E_FailReason reason) const {
  // Running out of time has its own message; every other reason shares 9006.
  return reason == E_FailReason::time ? 50030 : 9006;
}

std::function<void()> UI_DestructionBattleCanvas::AfterReturn() {
  SceneLoader* loader = SceneLoader::Instance();
  // SetAfterDestruction is called at once and returns the function to run later; with no loader
  // the result is empty and must be tested before use.
  return loader ? loader->SetAfterDestruction() : std::function<void()>();
}
