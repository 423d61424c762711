#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class Text;
}

// One stat row of the leader overview panel: its title, sign and unit, and
// five value columns.
class UI_MonarchInfoItem : public engine::Component {
 public:
  static constexpr int kColumns = 5;
  // The title's share of the row's width, then the five value columns; the last ends short of
  // the row's end, clear of the panel's close button above it.
  static constexpr float kTitleWidth = 0.34f;
  static constexpr float ColumnStart(int k) { return kTitleWidth + 0.12f * k; }

  int order = 0;
  engine::Text* titleText = nullptr;
  std::array<engine::Text*, kColumns> texts{};
  std::string prefix;
  std::string suffix;
  std::string titleName;

  void Build(ScreenBuilder& ui);
  void SetTitle(int order, const std::string& title, const std::string& prefix,
                const std::string& suffix);
  // Column k = sign + value k, as a percentage when isPercent.
  void SetText(const std::vector<float>& floats, bool isPercent);
};
