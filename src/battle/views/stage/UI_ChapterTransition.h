#pragma once

#include <string>

#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class Text;
}

// The chapter transition of the stage display: after a chapter's last stage is cleared for the
// first time, a dark band with the cleared chapter's name sweeps over the field for a moment,
// then closes.
class UI_ChapterTransition : public engine::Component {
 public:
  // After the shown time the band closes over this long before it goes.
  static constexpr float kCloseTime = 0.5f;

  engine::Text* textChapter = nullptr;

  void Build(ScreenBuilder& ui);
  // Shown at the battle's time now for the given seconds with the chapter's line.
  void Show(float now, float time, const std::string& chapterLine);
  void Step(float now);
  bool isShown() const;

 private:
  float closeAt_ = 0;
};
