#pragma once

// The rules and the geometry of the stage select: chapters in a row of columns 437 wide, the
// opened chapter's three-column stage menu inserted after its button, stage rows 221 apart.
// A chapter after the chapter of the highest stage reached is locked; a stage can be started
// when it is not beyond the highest stage. Every stage of a chapter gets a row, however many
// the table holds.
class StageSelectLayout {
 public:
  static constexpr float kInterval = 437;
  static constexpr int kMenuColumns = 3;
  static constexpr float kMenuWidth = kInterval * kMenuColumns;
  static constexpr int kShowCount = 10;
  static constexpr float kStageRowStep = 221;

  static int ChapterCount();
  // The chapter of the highest stage reached (1 when that stage has no row).
  static int HighestChapter(int highestStage);
  static bool IsChapterLocked(int chapter, int highestStage);
  // The largest stage number among the chapter's rows; 0 when it has none.
  static int StageCount(int chapter);
  // The table id of a chapter's stage when the player may start it; 0 otherwise.
  static int EnterableStageIdx(int chapter, int stage, int highestStage);

  // x of chapter button i (chapter i + 1) with that chapter opened.
  static float ChapterX(int index, int openedChapter);
  static float MenuX(int openedChapter) { return openedChapter * kInterval; }
  static float RowWidth(int chapterCount) { return (chapterCount + kMenuColumns) * kInterval; }
  static float StageListHeight(int stageCount) { return stageCount * kStageRowStep + 15; }
  static float StageY(int index) { return -18 - kStageRowStep * index; }
  // The first visible column for a row scrolled to x.
  static int ColumnAt(float rowX);
};
