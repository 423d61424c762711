#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Puts the children in cells of one size, row by row from the top-left. The
// column count follows from the width (flexible) or is fixed, or the row
// count is fixed.
class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) { cellSize_ = size; }
  Vec2 spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing) { spacing_ = spacing; }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint constraint) { constraint_ = constraint; }
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count) { constraintCount_ = count; }

  // Columns for a number of children under the current settings.
  int ColumnCount(int childCount) const;
  void SetLayout() override;

 private:
  Vec2 cellSize_{100, 100};
  Vec2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
