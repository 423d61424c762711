#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Stacks the children top to bottom with spacing between them.
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LayoutGroup> {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }

  void SetLayout() override;

 private:
  float spacing_ = 0;
};

}  // namespace engine
