#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/Transform.h"

namespace engine {

void VerticalLayoutGroup::SetLayout() {
  std::vector<Transform*> children = LayoutChildren();
  if (children.empty()) return;
  std::vector<Vec2> sizes;
  float total = spacing_ * static_cast<float>(children.size() - 1);
  for (Transform* child : children) {
    sizes.push_back(child->size());
    total += sizes.back().y;
  }
  Vec2 content = ContentSize();
  Vec2 align = AnchorFractions(childAlignment());
  float y = padding().top + (content.y - total) * align.y;
  for (size_t i = 0; i < children.size(); ++i) {
    float x = padding().left + (content.x - sizes[i].x) * align.x;
    Place(*children[i], {x, y}, sizes[i]);
    y += sizes[i].y + spacing_;
  }
}

}  // namespace engine
