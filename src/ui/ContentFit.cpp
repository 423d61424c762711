/*
 * Sets an object's size from its active children and its layout group. Fit looks for a column,
 * then a row, then a grid; the first one found decides which axis is set, and the other axis keeps
 * its size. With none of them nothing changes. LateUpdate calls it too, so the size follows
 * children that are switched on or off.
 */
#include "ui/ContentFit.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

struct Sum {
  float along = 0;
  int count = 0;
};

Sum SumChildren(const engine::GameObject& object, bool horizontal) {
  Sum sum;
  for (int i = 0; i < object.childCount(); ++i) {
    const engine::GameObject* child = object.GetChild(i);
    if (!child->activeSelf()) continue;
    engine::Vec2 size = child->transform().size();
    sum.along += horizontal ? size.x : size.y;
    ++sum.count;
  }
  return sum;
}

}  // namespace

void ContentFit::Fit() {
  engine::GameObject* object = gameObject();
  engine::Transform& rect = transform();
  engine::Vec2 size = rect.sizeDelta();
  if (auto* column = object->GetComponent<engine::VerticalLayoutGroup>()) {
    Sum sum = SumChildren(*object, false);
    engine::RectOffset pad = column->padding();
    // n children have n - 1 gaps; the max leaves an empty column with its padding alone instead of
    // taking one spacing off.
    size.y = sum.along + column->spacing() * std::max(0, sum.count - 1) + pad.vertical();
  } else if (auto* row = object->GetComponent<engine::HorizontalLayoutGroup>()) {
    Sum sum = SumChildren(*object, true);
    engine::RectOffset pad = row->padding();
    size.x = sum.along + row->spacing() * std::max(0, sum.count - 1) + pad.horizontal();
  } else if (auto* grid = object->GetComponent<engine::GridLayoutGroup>()) {
    int count = 0;
    for (int i = 0; i < object->childCount(); ++i)
      if (object->GetChild(i)->activeSelf()) ++count;
    int columns = std::max(1, grid->ColumnCount(count));
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    int rows = (count + columns - 1) / columns;
    engine::RectOffset pad = grid->padding();
    size.y = rows * grid->cellSize().y + std::max(0, rows - 1) * grid->spacing().y + pad.vertical();
  } else {
    return;
  }
  if (!(size == rect.sizeDelta())) rect.SetSizeDelta(size);
}
