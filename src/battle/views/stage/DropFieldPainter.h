#pragma once

#include <string>
#include <vector>

class DropManager;
namespace engine {
class GameObject;
class Image;
}  // namespace engine

// Draws a field's dropped items: one pooled picture per drop in play at its place on the field;
// a new drop at full size, a dying one rising and fading. It only reads the drop pool; the field
// that owns both calls Draw once per frame.
class DropFieldPainter {
 public:
  // The object the pictures are made under.
  void SetParent(engine::GameObject* parent) { parent_ = parent; }
  // Steps the pool's ends, then draws what is left.
  void Draw(DropManager& drops, float now);

 private:
  engine::GameObject* parent_ = nullptr;
  std::vector<engine::Image*> images_;
  // The icon each picture shows, so the sprite is looked up only when it changes.
  std::vector<std::string> icons_;
};
