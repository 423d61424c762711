#pragma once

#include <vector>

#include "frame/ModalScreen.h"

class ScreenBuilder;
class UI_ChapterButton;
class UI_StageButton;
namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine

// The stage select: the chapters in a row, the opened chapter's stage menu inserted after its
// button, and a button for every stage of that chapter. A stage reached can be started; it
// restarts the stage battle there and closes the popup.
class Popup_StageSelect : public ModalScreen {
 public:
  static Popup_StageSelect* Instance() { return instance_; }

  std::vector<UI_ChapterButton*> chapters;
  std::vector<UI_StageButton*> stages;
  engine::ScrollRect* selectChapterScroll = nullptr;
  engine::ScrollRect* selectStageScroll = nullptr;
  engine::Transform* rtStageMenu = nullptr;
  engine::Transform* rtHighlight = nullptr;
  int clickedChapterNum = 1;
  int nowShowColumn = 0;
  int chapterCount = 0;

  void Build(ScreenBuilder& ui);
  // isForce skips the check that popups may open now (the screen list's pictures).
  void Show(bool isForce = false);
  void OnClickChapterBtn(int chapter);
  void OnClickStageBtn(int stage);
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
  void OnChapterScroll(bool isForce);
  void OnStageScroll();
  void SetStageButton();
  void SetStageMenu();
  void RefreshPosition();
  int GetNowColumnNum() const;
  void SetColumnOcclusion(float min, float max);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ScrollToMenu();
  int shownStages_ = 0;
  static inline Popup_StageSelect* instance_ = nullptr;
};
