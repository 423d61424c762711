#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/Transform.h"

namespace engine {

void HorizontalLayoutGroup::SetLayout() {
  std::vector<Transform*> children = LayoutChildren();
  if (children.empty()) return;
  std::vector<Vec2> sizes;
  float total = spacing_ * static_cast<float>(children.size() - 1);
  for (Transform* child : children) {
    sizes.push_back(child->size());
    total += sizes.back().x;
  }
  Vec2 content = ContentSize();
  Vec2 align = AnchorFractions(childAlignment());
  float x = padding().left + (content.x - total) * align.x;
  for (size_t i = 0; i < children.size(); ++i) {
    float y = padding().top + (content.y - sizes[i].y) * align.y;
    Place(*children[i], {x, y}, sizes[i]);
    x += sizes[i].x + spacing_;
  }
}

}  // namespace engine
