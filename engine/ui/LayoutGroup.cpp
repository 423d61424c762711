#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

void LayoutGroup::Awake() {
  transform().MakeRect();
}

std::vector<Transform*> LayoutGroup::LayoutChildren() const {
  std::vector<Transform*> children;
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    GameObject* child = gameObject()->GetChild(i);
    if (child->activeSelf()) children.push_back(&child->transform());
  }
  return children;
}

Vec2 LayoutGroup::ContentSize() const {
  Vec2 size = transform().size();
  return {size.x - padding_.horizontal(), size.y - padding_.vertical()};
}

void LayoutGroup::Place(Transform& child, Vec2 offset, Vec2 size) {
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  Vec2 pivot = child.pivot();
  child.SetAnchoredPosition({offset.x + pivot.x * size.x, -(offset.y + (1 - pivot.y) * size.y)});
}

void LayoutGroup::LayOutInLine(bool horizontal, float spacing) {
  // Runs every frame for every group on screen: the children are walked in place, with no
  // list made of them.
  const GameObject& owner = *gameObject();
  const int count = owner.childCount();
  int shown = 0;
  for (int i = 0; i < count; ++i) shown += owner.GetChild(i)->activeSelf() ? 1 : 0;
  if (shown == 0) return;
  float total = spacing * static_cast<float>(shown - 1);
  for (int i = 0; i < count; ++i) {
    const GameObject* child = owner.GetChild(i);
    if (!child->activeSelf()) continue;
    const Vec2 size = child->transform().size();
    total += horizontal ? size.x : size.y;
  }
  Vec2 content = ContentSize();
  Vec2 align = AnchorFractions(childAlignment());
  // Along the line the whole row is aligned; across it each child is.
  float along = horizontal ? padding().left + (content.x - total) * align.x
                           : padding().top + (content.y - total) * align.y;
  for (int i = 0; i < count; ++i) {
    GameObject* child = owner.GetChild(i);
    if (!child->activeSelf()) continue;
    Transform& placed = child->transform();
    // Placing a child changes no sibling's size, so its size is still the one summed above.
    const Vec2 size = placed.size();
    if (horizontal) {
      float y = padding().top + (content.y - size.y) * align.y;
      Place(placed, {along, y}, size);
      along += size.x + spacing;
    } else {
      float x = padding().left + (content.x - size.x) * align.x;
      Place(placed, {x, along}, size);
      along += size.y + spacing;
    }
  }
}

}  // namespace engine
