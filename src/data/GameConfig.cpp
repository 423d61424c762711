/*
 * Looks up training growth and, on creation, takes the tuning value from the loaded tables before
 * reporting to the start-up barrier. Awake reports either the table error or that the tuning is
 * ready, not both.
 */
#include "data/GameConfig.h"

#include "data/DataSet.h"
#include "data/Database/CommonData.h"
#include "data/TableDataManager.h"
#include "engine/Log.h"

GameConfig::TrainingGrowth GameConfig::GetTrainingGrowth(E_Training type) const {
  for (const TrainingGrowth& growth : trainigGrowthValue)
    if (growth.type == type) return growth;
  return TrainingGrowth();
}

bool GameConfig::LoadFromTables(std::string& error) {
  const float speed = TableDataManager::CommonValue("HpBarChangeSpeed");
  // Written as a negation so that NaN, which fails every comparison, is refused along with 0 and
  // negative speeds.
  if (!(speed > 0)) {
    error = "GameConfig: hpBarChangeSpeed (common value \"HpBarChangeSpeed\") must be above 0, "
            "it is " + std::to_string(speed);
    return false;
  }
  hpBarChangeSpeed = speed;
  return true;
}

void GameConfig::Awake() {
  Singleton<GameConfig>::Awake();
  // Without tables (a host that sets the values itself) the object's own values stand.
  if (Database::CommonData::isLoaded) {
    std::string error;
    if (!LoadFromTables(error)) {
      engine::Log::Error(error);
      DataSet::SetTableLoadFailed(error);
      // Leaves before SetLoaded, so the tuning is not marked ready.
      return;
    }
  }
  DataSet::SetLoaded(DataSet::kTuning);
}
