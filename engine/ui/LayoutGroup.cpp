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

}  // namespace engine
