/*
 * Feeds a drag into the engine's input as one press, then one queued move per call, with the
 * release sent on the last move.
 */
#include "autoplay/PointerDrag.h"

#include "engine/input/Input.h"

void PointerDrag::Start(engine::Vec2 from, std::vector<engine::Vec2> path) {
  path_ = std::move(path);
  engine::Input::InjectPointerDown(from.x, from.y);
}

bool PointerDrag::Continue() {
  if (path_.empty()) return false;
  engine::Vec2 at = path_.front();
  path_.erase(path_.begin());
  engine::Input::InjectPointerMove(at.x, at.y);
  if (path_.empty()) engine::Input::InjectPointerUp(at.x, at.y);
  return true;
}
