#pragma once

#include "engine/Component.h"

// Sizes a scroll view's content to what its layout group needs, so that the
// view scrolls exactly over its rows: a column's height is the sum of its
// children's heights, a row's width the sum of the widths, a grid's height
// its rows of cells (spacing and padding included).
class ContentFit : public engine::Cloneable<ContentFit> {
 public:
  // Sets the content's size now.
  void Fit();

 protected:
  void LateUpdate() override { Fit(); }
};
