#pragma once

#include <array>

#include "battle/rules/shared/LeaderSkillBarModel.h"
#include "engine/Component.h"

class ScreenBuilder;
class UI_LeaderSkillCard;

// The leader skill bar on the bottom navigation bar: the three buttons of the leader's active
// skills. Built once with the hero bar (UI_SkillPanel::AttachToBottomBar), it draws the running
// battle's LeaderSkillBarModel every frame, in whichever battle scene.
class UI_LeaderSkillPanel : public engine::Component {
 public:
  static UI_LeaderSkillPanel* Instance() { return instance_; }

  std::array<UI_LeaderSkillCard*, 3> skillCards{};

  void Build(ScreenBuilder& ui);
  void Draw(const LeaderSkillBarModel& model, float now);
  // The bar as a battle with the record's leader fills it: what a scene shows until its
  // leader has arrived, and what a screen preview shows.
  static LeaderSkillBarModel RecordPreview();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  static inline UI_LeaderSkillPanel* instance_ = nullptr;
};
