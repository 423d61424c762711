#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {

int screenWidth = Screen::kDefaultWidth;
int screenHeight = Screen::kDefaultHeight;

}  // namespace

int Screen::width() {
  return screenWidth;
}
int Screen::height() {
  return screenHeight;
}

void Screen::SetSize(int width, int height) {
  // A minimised window reports 0; keep the maths away from dividing by it.
  screenWidth = std::max(1, width);
  screenHeight = std::max(1, height);
}

}  // namespace engine
