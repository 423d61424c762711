/*
 * Drives a special battle frame by frame and draws it, while the derived class supplies the
 * battle, its set-up and its own display. Update retries until the player's record and the tables
 * are there, wires the battle up once, and steps it on later frames. LateUpdate draws the cards,
 * then the effects, then the mode's display. The battle's view calls feed the same painter and
 * effect layer, stamped with the battle's clock.
 */
#include "battle/views/modes/ModeBattleField.h"

#include "app/SceneLoader.h"
#include "app/SoundManager.h"
#include "app/SystemManager.h"
#include "battle/views/shared/BattleBackdrop.h"
#include "battle/views/shared/BattleEffectLayer.h"
#include "battle/rules/shared/BattleManager.h"
#include "battle/views/shared/UI_SkillPanel.h"
#include "data/DataSet.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "frame/UI_DataLoading.h"
#include "player/LimitationManager.h"
#include "player/UserInfoManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void ModeBattleField::BuildField(ScreenBuilder& ui, int mapNumber) {
  ui.Image("Backdrop").Fill().Sprite(BattleBackdrop::Picture(mapNumber)).Raycast(false);
  ScreenNode world = ui.Object("World").Fill();
  // The painter gets its parent here, so BuildField has to run before the first draw.
  painter_.SetWorld(world.object());
  ui.Widget<BattleEffectLayer>("Effects").Bind("effectLayer", effectLayer);
}

void ModeBattleField::Update() {
  if (!begun_) {
    // Both waits return with begun_ still false, so the next frame tries again. A missing DataSet
    // does not hold the start back; only one whose tables are still loading does.
    if (!UserInfoManager::Instance() || !UserInfoManager::Instance()->userInfo()) return;
    if (DataSet::Instance() && !DataSet::Instance()->isInstanceLoaded[DataSet::kTables]) return;
    // Set before BeginMode so that a refused start is not repeated each frame.
    begun_ = true;
    if (LimitationManager* limits = LimitationManager::Instance()) limits->Refresh();
    // The view and the clock are in place before Install and BeginMode, so events raised during
    // the set-up already have a receiver and a time.
    battle().SetView(this);
    battle().SetClock(engine::Time::timeAsDouble());
    battle().Install();
    UI_SkillPanel::AttachToBottomBar();
    if (!BeginMode()) {
      LeaveToStage();
      return;
    }
    // The scene is set up: the loading cover of the way in goes.
    if (UI_DataLoading* covers = UI_DataLoading::Instance()) {
      covers->SetGauge(1);
      covers->Hide();
    }
    // The set-up frame is not stepped; the fight's first step uses the next frame's time.
    return;
  }
  battle().Step(engine::Time::deltaTime());
}

void ModeBattleField::LateUpdate() {
  if (!begun_) return;
  BattleManager& b = battle();
  const float now = static_cast<float>(b.now());
  painter_.Draw(b);
  const float m = SystemManager::Exists() ? SystemManager::Instance()->nowTimeMultiplier : 1.0f;
  if (effectLayer) effectLayer->Draw(b, now, m);
  DrawMode();
}

void ModeBattleField::OnDestroy() {
  // Also runs when the scene closes during the wait, so Uninstall must cope with a battle that was
  // never installed.
  battle().Uninstall();
}

void ModeBattleField::LeaveToStage() {
  if (SceneLoader* loader = SceneLoader::Instance())
    loader->LoadScene(SceneName::Stage_v1, 1, nullptr);
  else
    engine::Log::Error("special battle: no scene loader to go back with");
}

void ModeBattleField::CardHit(const BattleCard& target, const BigInteger& change, E_Attack type,
                              E_Critical critical) {
  painter_.Number(target, change, type, critical, static_cast<float>(battle().now()));
}

void ModeBattleField::CardAttacks(const BattleCard& card) {
  painter_.Attacked(card, static_cast<float>(battle().now()));
}

void ModeBattleField::ScrollBackground(float dx) {
  // The running total is kept for derived displays, while the effects get just this move: -0.5 and
  // then -0.25 leave -0.75.
  groundScroll_ += dx;
  if (effectLayer) effectLayer->ShiftGround(dx);
}

void ModeBattleField::Effect(const EffectRequest& effect) {
  if (!effectLayer) return;
  const float m = SystemManager::Exists() ? SystemManager::Instance()->nowTimeMultiplier : 1.0f;
  effectLayer->Spawn(effect, static_cast<float>(battle().now()), m);
}

void ModeBattleField::Sound(const std::string& name) { SoundManager::Sfx(name); }

void ModeBattleField::Music(const std::string& name) { SoundManager::Music(name); }
