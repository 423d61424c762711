#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/ModalScreen.h"

class ScreenBuilder;
namespace DatabaseStage {
class ChapterData;
}
namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

// A chapter's comic: full-screen pages the player taps through, on a black or white
// background. A cover runs for a second before the first page and after the last; taps count
// only a second after the one before (and not for four seconds after the last page). Skip or
// the back key close it at once. A chapter without pages closes at once, so the stage goes on.
class Popup_Webtoon : public ModalScreen {
 public:
  engine::Image* imgBackground = nullptr;
  std::array<engine::Image*, 2> webtoons{};
  engine::GameObject* goCover = nullptr;
  engine::GameObject* btnSkip = nullptr;
  engine::GameObject* btnPage = nullptr;
  engine::Text* textPage = nullptr;

  std::shared_ptr<DatabaseStage::ChapterData> chapterData;
  bool isStart = true;
  int pageCount = 0;
  int nowPage = 0;
  float lastTouchTime = 0;
  // The page animator's last trigger ("ShowFirst", "Show0", "Show1").
  std::string lastTrigger;

  void Build(ScreenBuilder& ui);
  void Show(int chapter, bool isStart, std::function<void()> onClose);
  void SetPage(int pageNum);
  void OnClickPage();
  void OnClickSkip() { Close(); }
  void Close();
  void OnBackKey() override { Close(); }
  bool isShowing() const;

 protected:
  void Update() override;

 private:
  void Transition(std::function<void()> then);
  static std::shared_ptr<const engine::Sprite> PageSprite(const std::string& page);

  std::vector<std::string> pages_;
  std::function<void()> afterCover_;
  float coverUntil_ = 0;
  bool pushedBack_ = false;
};
