#pragma once

#include <array>
#include <functional>

#include "battle/rules/shared/SkillBarModel.h"
#include "engine/Component.h"
#include "frame/ISkillBars.h"

class ScreenBuilder;
class UI_SkillCard;

// The hero skill bar on the bottom navigation bar: one UI_SkillCard per formation slot. It is
// built once into the bottom bar's place (AttachToBottomBar) and outlives the scenes; every
// frame it draws the running battle's SkillBarModel, whichever mode runs it. It also carries
// the opening of slots: the level-up's opening animation, the Pearl purchase from a slot's lock
// and the redrawing of locks after the open count changed.
class UI_SkillPanel : public engine::Component, public ISkillBars {
 public:
  static constexpr int kPearlsShort = 10118;
  static constexpr int kSlotOpened = 10032;
  static constexpr float kRefreshDelay = 1.4f;

  static UI_SkillPanel* Instance() { return instance_; }
  // Builds the hero and the leader skill bars into the bottom bar once; later calls find them.
  static void AttachToBottomBar();
  // The opening action behind the lock: pays the next slot's Pearl and opens it.
  static void OpenSlot();

  std::array<UI_SkillCard*, SkillBarModel::kSlotCount> skillCards{};

  void Build(ScreenBuilder& ui);
  void Draw(const SkillBarModel& model, float now);
  // The bar as a battle over the record's troop fills it, every skill ready: what a scene
  // shows until its party has arrived, and what a screen preview shows.
  static SkillBarModel RecordPreview();
  // The slot just bought plays "open"; the locks are redrawn a moment later.
  void RefreshWithNew();

  // ISkillBars
  void SetOpenSlot(int num) override;
  void RefreshSlotLevel() override;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  static inline UI_SkillPanel* instance_ = nullptr;
  float refreshAt_ = -1;
};
