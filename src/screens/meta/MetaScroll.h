#pragma once

class ScreenNode;
namespace engine {
class Transform;
}

// The scroll lists of the meta screens size their content themselves, from
// the row count as the screens' rules say, instead of fitting it to the
// children; the ranking and the chat also place their rows themselves.
class MetaScroll {
 public:
  // The content of a vertical scroll view whose rows stay in a column with
  // this spacing; its height is left to SetHeight.
  static engine::Transform* Content(ScreenNode& view, float spacing);
  // The content of a view whose rows are placed by hand.
  static engine::Transform* ManualContent(ScreenNode& view);
  static void SetHeight(engine::Transform* content, float height);
};
