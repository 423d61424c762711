#pragma once

#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// One chapter of the stage select's row: number, names and face; locked beyond the chapter of
// the highest stage reached, marked in progress for that chapter and complete before it.
class UI_ChapterButton : public engine::Component {
 public:
  static constexpr int kInProgress = 70006;
  static constexpr int kComplete = 70007;
  static constexpr int kChapterText = 9003;
  static constexpr float cc = 0.00392f;

  engine::Transform* rt = nullptr;
  int chapterNum = 0;
  engine::GameObject* goLocked = nullptr;
  engine::GameObject* goPrecessing = nullptr;
  engine::Text* textProcessing = nullptr;
  engine::Text* textChapter = nullptr;
  engine::Text* textChapterName = nullptr;
  engine::Text* textChapterNameSub = nullptr;
  engine::Image* imgIllust = nullptr;
  bool isLocked = false;

  void Build(ScreenBuilder& ui);
  void Set(int chapter);
  bool IsLocked(int chapter) const;
  void SetColor(bool isProcessing);
  void OnClick();
};
