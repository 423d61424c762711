#pragma once

#include <functional>
#include <vector>

#include "engine/Vec2.h"
#include "engine/ui/ScrollRect.h"

class IPooledCard;
class ScreenBuilder;
namespace engine {
class Transform;
}

// A vertical scroll view over a long grid of card tiles that keeps only five
// grid rows under its content at a time: tiles of the visible rows hang in
// the content at their grid positions, all others are hidden and parked
// under a separate parent, so the view never lays out the whole list.
class ScrollViewForPool : public engine::ScrollRect {
 public:
  static constexpr float firstSpace = 40.0f;
  static constexpr int kShownRows = 5;

  engine::Vec2 firstPos;
  engine::Vec2 interval;
  float intervalMultiplyF = 0.004347826f;
  // Grid rows kept under the content; a view shorter than five rows may keep fewer.
  int shownRows = kShownRows;
  std::vector<IPooledCard*> cards;
  engine::Transform* tempParent = nullptr;
  int nowRow = 0;
  // Called with the first shown row before the tiles are placed, so an owner
  // with fewer tiles than cells can hand the cells of those rows to its tiles.
  std::function<void(int row)> onRowsShown;

  void Build(ScreenBuilder& ui);

  // The grid from the content's width.
  void SetValue();
  void SetHeight(int maxRow);
  void OnScrollChange(engine::Vec2 pos);
  int GetNowRowNum(float y) const;
  // Shows rows row to row + 4.
  void SetRefresh(int row);
  engine::Vec2 GetPos(engine::Vec2 orderV) const;
  void ResetPosition();
  void SetAllign() {}

 protected:
  void Awake() override;
};
