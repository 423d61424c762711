#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"

class ScreenBuilder;
class UI_MonarchInfoItem;

// A stat overview panel for the leader: 26 labelled stat rows with five
// value columns, one per kind of stat source. Nothing in the game opens it;
// it is reached through the screen list (`--open UI_MonarchInfo`).
class UI_MonarchInfo : public engine::Component {
 public:
  static constexpr int kRows = 26;
  static constexpr int kColumns = 5;

  std::vector<UI_MonarchInfoItem*> items;
  std::array<std::string, kRows> prefix;
  std::array<std::string, kRows> suffix;
  std::array<std::string, kRows> titleName;

  void Build(ScreenBuilder& ui);
  void Show();
  void SetBase();
  void SetData() {}
  std::array<float, 5> GetF() const { return {}; }
  // Row i's stat from each kind of source the player holds (equipment, treasures, training and
  // growth, heroes and their relationships, stamps), as the record stands; zeros for a row no
  // source serves.
  static std::array<float, kColumns> SourceValues(int row);
  // One row labelled and filled as the panel fills row `row`.
  static void ShowRow(UI_MonarchInfoItem& item, int row);
  // Every labelled row's value columns from SourceValues.
  void ShowSources();
  void OnClickCloseBtn();
};
