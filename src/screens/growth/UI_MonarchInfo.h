#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"

class ScreenBuilder;
class UI_MonarchInfoItem;

// A stat overview panel for the leader: 26 labelled stat rows with five
// value columns that nothing fills. Nothing in the game opens it; it is
// reached through the screen list (`--open UI_MonarchInfo`).
class UI_MonarchInfo : public engine::Component {
 public:
  static constexpr int kRows = 26;

  std::vector<UI_MonarchInfoItem*> items;
  std::array<std::string, kRows> prefix;
  std::array<std::string, kRows> suffix;
  std::array<std::string, kRows> titleName;

  void Build(ScreenBuilder& ui);
  void Show();
  void SetBase();
  void SetData() {}
  std::array<float, 5> GetF() const { return {}; }
  void OnClickCloseBtn();
};
