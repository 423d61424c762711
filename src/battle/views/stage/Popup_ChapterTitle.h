#pragma once

#include <functional>

#include "frame/ModalScreen.h"

class ScreenBuilder;
namespace engine {
class Text;
}

// The chapter's title card, shown when a player first reaches a chapter: its number and name
// over a background scaled to the screen. One second after showing it runs its close action
// (which opens the chapter's comic) and half a second later it hides.
class Popup_ChapterTitle : public ModalScreen {
 public:
  engine::Text* textChapterNum = nullptr;
  engine::Text* textChapterName = nullptr;
  engine::Text* textChapterSubName = nullptr;
  engine::GameObject* rtBg = nullptr;

  void Build(ScreenBuilder& ui);
  void Show(int chapter, std::function<void()> onClose);
  // The background's scale for a screen of this width over height.
  static float BackgroundScale(float ratio);

 protected:
  void Update() override;

 private:
  std::function<void()> onClose_;
  float shownAt_ = 0;
  bool closed_ = false;
};
