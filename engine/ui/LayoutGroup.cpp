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
  std::vector<Transform*> children = LayoutChildren();
  if (children.empty()) return;
  std::vector<Vec2> sizes;
  float total = spacing * static_cast<float>(children.size() - 1);
  for (Transform* child : children) {
    sizes.push_back(child->size());
    total += horizontal ? sizes.back().x : sizes.back().y;
  }
  Vec2 content = ContentSize();
  Vec2 align = AnchorFractions(childAlignment());
  // Along the line the whole row is aligned; across it each child is.
  float along = horizontal ? padding().left + (content.x - total) * align.x
                           : padding().top + (content.y - total) * align.y;
  for (size_t i = 0; i < children.size(); ++i) {
    if (horizontal) {
      float y = padding().top + (content.y - sizes[i].y) * align.y;
      Place(*children[i], {along, y}, sizes[i]);
      along += sizes[i].x + spacing;
    } else {
      float x = padding().left + (content.x - sizes[i].x) * align.x;
      Place(*children[i], {x, along}, sizes[i]);
      along += sizes[i].y + spacing;
    }
  }
}

}  // namespace engine
