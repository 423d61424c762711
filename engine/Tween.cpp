#include "engine/Tween.h"

namespace engine {

void TweenManager::Update() {}
void TweenManager::KillAll() {}

}  // namespace engine
