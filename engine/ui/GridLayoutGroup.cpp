/*
 * Places children in equal cells, row by row, and aligns the whole block within the content area.
 * The column count is settled first; the rows, the block size and each cell's offset follow from
 * it.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace engine {

int GridLayoutGroup::ColumnCount(int childCount) const {
  int count = std::max(1, constraintCount_);
  int columns = 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      return count;
    case Constraint::FixedRowCount:
      // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
      return std::max(1, (childCount + count - 1) / count);
    case Constraint::Flexible: {
      float step = cellSize_.x + spacing_.x;
      // The last column has no spacing after it, so one is added to the width: 320 wide with cells
      // of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps an exact fit from
      // rounding down.
      if (step > 0)
        columns = static_cast<int>(std::floor((ContentSize().x + spacing_.x + 0.001f) / step));
      break;
    }
  }
  return std::clamp(columns, 1, std::max(1, childCount));
}

void GridLayoutGroup::SetLayout() {
  std::vector<Transform*> children = LayoutChildren();
  if (children.empty()) return;
  int count = static_cast<int>(children.size());
  int columns = ColumnCount(count);
  int rows = (count + columns - 1) / columns;
  // A fixed count can exceed the children; 2 children in 5 columns are aligned as a block 2 wide.
  int shownColumns = std::min(columns, count);
  Vec2 block{shownColumns * cellSize_.x + (shownColumns - 1) * spacing_.x,
             rows * cellSize_.y + (rows - 1) * spacing_.y};
  Vec2 content = ContentSize();
  Vec2 align = AnchorFractions(childAlignment());
  Vec2 start{padding().left + (content.x - block.x) * align.x,
             padding().top + (content.y - block.y) * align.y};
  for (int i = 0; i < count; ++i) {
    Vec2 offset{start.x + (i % columns) * (cellSize_.x + spacing_.x),
                start.y + (i / columns) * (cellSize_.y + spacing_.y)};
    Place(*children[i], offset, cellSize_);
  }
}

}  // namespace engine
