#pragma once

#include <string>
#include <vector>

#include "core/E_DisplayType.h"
#include "core/Singleton.h"
#include "data/E_Training.h"

// Battle timing and combat tuning numbers set on the scene object, and the training growth
// rules. The battle reads the leader's melee timing and the HP-bar speed; the rest is carried.
// Being created tells the start-up barrier that the tuning constants are ready, unless a value
// the loaded tables give it is unusable; then the barrier records that error instead.
class GameConfig : public Singleton<GameConfig> {
 public:
  // How one training kind grows with its level.
  struct TrainingGrowth {
    E_Training type = static_cast<E_Training>(0);
    float defaultValue = 0;
    float growthValue = 0;
    int maximumLevel = 0;
    E_DisplayType displayType = E_DisplayType::integer;
  };

  static constexpr int maximumEquipmentCount = 999999;

  float cardScaleAmountForFocus = 1.2f;
  float cardScaleSpeedForFocusIn = 0.1f;
  float cardScaleSpeedForFocusOut = 0.1f;
  float timeProjectileDelay = 0.15f;
  float timeProjectileSpeed = 0.1f;
  float timeProjectileWaitTime = 0.15f;
  float timeMeleeDelay = 0.15f;
  float timeMeleeWaitTime = 0.2f;
  float timeMeleeMove = 0.05f;
  float hpBarChangeSpeed = 0;
  float timeCardFocusMove = 0.1f;
  int defaultAttackDamage = 10;
  int defaultHealthPower = 50;
  float defaultCriticalRate = 0.05f;
  float defaultCriticalDeal = 1.5f;
  float defaultAttributeStrengthsMultiplier = 1.3f;
  std::vector<TrainingGrowth> trainigGrowthValue;

  // The first entry of the type; one with every member 0 when the list has none.
  TrainingGrowth GetTrainingGrowth(E_Training type) const;

  // Takes the values the common-value table carries (the HP bars' speed, "HpBarChangeSpeed").
  // False, with the reason, when one is unusable: the bars divide by their speed.
  bool LoadFromTables(std::string& error);

 protected:
  void Awake() override;
};
