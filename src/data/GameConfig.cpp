#include "data/GameConfig.h"

#include "data/DataSet.h"

GameConfig::TrainingGrowth GameConfig::GetTrainingGrowth(E_Training type) const {
  for (const TrainingGrowth& growth : trainigGrowthValue)
    if (growth.type == type) return growth;
  return TrainingGrowth();
}

void GameConfig::Awake() {
  Singleton<GameConfig>::Awake();
  DataSet::SetLoaded(DataSet::kTuning);
}
