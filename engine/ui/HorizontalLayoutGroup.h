#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lines the children up left to right with spacing between them.
class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, LayoutGroup> {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }

  void SetLayout() override;

 private:
  float spacing_ = 0;
};

}  // namespace engine
