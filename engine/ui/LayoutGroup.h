#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Transform;

// Base of the layout groups: places the object's active children inside its
// rectangle less the padding, aligned by childAlignment. Children keep their
// own sizes (the grid gives them its cell size). Layout runs every frame
// after LateUpdate's other work and before drawing; SetLayout runs it now.
class LayoutGroup : public Component {
 public:
  RectOffset padding() const { return padding_; }
  void SetPadding(RectOffset padding) { padding_ = padding; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

  virtual void SetLayout() = 0;

 protected:
  void Awake() override;
  void LateUpdate() override { SetLayout(); }
  std::vector<Transform*> LayoutChildren() const;
  // The content area: the rectangle's size less the padding.
  Vec2 ContentSize() const;
  // Puts a child with the given size so that its top-left corner lies at
  // offset from the parent's top-left corner (x right, y down).
  static void Place(Transform& child, Vec2 offset, Vec2 size);
  // Lines the children up in a row (horizontal) or a column, with spacing
  // between them, the line and each child aligned by childAlignment.
  void LayOutInLine(bool horizontal, float spacing);

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
