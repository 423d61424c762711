#pragma once

#include <array>
#include <functional>

#include "frame/ModalScreen.h"

class ScreenBuilder;
class UI_StampPanel;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The grade chances of stamps: of training stamps, or of a card's stamps by
// the card's grade.
class Popup_StampInfo : public ModalScreen {
 public:
  static constexpr int kGrades = 5;
  static constexpr int kDescription = 40051;

  std::array<engine::Text*, kGrades> textRates{};
  engine::Text* textDescription = nullptr;
  engine::GameObject* closeBtn = nullptr;
  bool isTraining = true;
  UI_StampPanel* trainingPanel = nullptr;  // its effect comes back on close
  std::function<void()> onCardClose;        // the card's screen shows its marks again

  void Build(ScreenBuilder& ui);
  void ShowTraining();
  void ShowCard(int grade);
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
  // The chance of a grade in a group as the screen shows it.
  static std::string RateText(int group, int grade);

 private:
  void Open(int group, int description);
};
