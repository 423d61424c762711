/*
 * Answers what the stage select may show and where, from the chapter and stage tables and the
 * highest stage passed in. It keeps no state.
 */
#include "battle/views/stage/StageSelectLayout.h"

#include <cmath>

#include "data/DatabaseStage/ChapterData.h"
#include "data/DatabaseStage/StageData.h"
#include "data/RowLookup.h"

int StageSelectLayout::ChapterCount() {
  return static_cast<int>(DatabaseStage::ChapterData::ChapterDataList.size());
}

int StageSelectLayout::HighestChapter(int highestStage) {
  auto row = Tabrel::QX::RowLookup::Find(DatabaseStage::StageData::StageDataMap, highestStage);
  return row ? row->chapter : 1;
}

bool StageSelectLayout::IsChapterLocked(int chapter, int highestStage) {
  return HighestChapter(highestStage) < chapter;
}

int StageSelectLayout::StageCount(int chapter) {
  int count = 0;
  for (const auto& row : DatabaseStage::StageData::StageDataList)
    if (row && row->chapter == chapter && row->stage > count) count = row->stage;
  return count;
}

// Ids are compared, not stage numbers, so table ids must rise with progress. A missing row and a
// stage still out of reach both give 0.
int StageSelectLayout::EnterableStageIdx(int chapter, int stage, int highestStage) {
  for (const auto& row : DatabaseStage::StageData::StageDataList)
    if (row && row->chapter == chapter && row->stage == stage)
      return row->idx <= highestStage ? row->idx : 0;
  return 0;
}

// With chapter 2 opened, indices 0 and 1 sit at 0 and 437, and index 2 moves from 874 to 2185,
// clear of the menu at 874.
float StageSelectLayout::ChapterX(int index, int openedChapter) {
  float x = index * kInterval;
  return index < openedChapter ? x : x + kMenuWidth;
}

// The sign of rowX is dropped: -874 gives floor(904 / 437) - 1 = 1. Within 407 of the start the
// result is -1.
int StageSelectLayout::ColumnAt(float rowX) {
  return static_cast<int>(std::floor((std::fabs(rowX) + 30) / kInterval)) - 1;
}
