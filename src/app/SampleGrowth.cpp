/*
 * Raises the record's training, growth and stat points, then fills its stamp boxes. The tier must
 * be set beforehand, since it decides which boxes are filled. Without a table manager the stamps
 * are skipped but the rest stays.
 */
#include "app/SampleGrowth.h"

#include <algorithm>
#include <random>

#include "data/DatabaseTraining/GrowthData.h"
#include "data/DatabaseTraining/StampData.h"
#include "data/DatabaseTraining/TrainingData.h"
#include "data/TableDataManager.h"
#include "engine/Random.h"
#include "player/UserInfo.h"

void SampleGrowth::Grow(UserInfo& record) {
  UserInfo::Training& training = record.training;
  int step = 0;
  for (const auto& row : DatabaseTraining::TrainingData::TrainingDataList) {
    // A third of the way up, critical rate at its top.
    int level = row->status_idx == static_cast<int>(E_Status::criticalRateIncrease)
                    ? row->max_level
                    : row->max_level / 3 + 7 * step++;
    training.SetTrainingLevel(static_cast<E_Status>(row->status_idx), std::min(level, row->max_level));
  }
  for (const auto& row : DatabaseTraining::GrowthData::GrowthDataList)
    training.SetTrainingLevel(static_cast<E_Status>(row->status_idx), row->max_level / 4);
  record.user.statPointCount += 12;
  TableDataManager* tables = TableDataManager::Exists() ? TableDataManager::Instance() : nullptr;
  if (!tables) return;
  // The stamps come out the same every time; the shared source goes on from where it was.
  std::mt19937_64 kept = engine::Random::Engine();
  // Seeding changes the shared engine, so its saved state must be put back after the last roll.
  engine::Random::Seed(kStampSeed);
  for (const auto& slot : DatabaseTraining::StampData::StampDataList) {
    if (slot->usertier_condition > record.user.userTier) continue;
    StampGradeInfo* row = training.GetStampGradeInfo(0, slot->stamp_idx);
    // Skips slots the record has no box for, before a stamp is rolled.
    if (!row || slot->status_slot >= static_cast<int>(row->boxes.size())) continue;
    if (auto stamp = tables->GetRandomStamp(1)) {
      stamp->isLocked = stamp->grade > 3;
      row->boxes[slot->status_slot] = *stamp;
    }
  }
  engine::Random::Engine() = kept;
}
