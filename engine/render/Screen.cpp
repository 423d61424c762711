/*
 * Keeps the drawing size and the sleep setting as process-wide values, and passes the sleep
 * setting on to SDL.
 */
#include "engine/render/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

int screenWidth = Screen::kDefaultWidth;
int screenHeight = Screen::kDefaultHeight;
int screenSleepTimeout = Screen::kSystemSetting;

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

int Screen::sleepTimeout() {
  return screenSleepTimeout;
}

void Screen::SetSleepTimeout(int timeout) {
  screenSleepTimeout = timeout;
  // Before SDL's video system runs, the value is only stored; call again afterwards to apply it.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (timeout == kNeverSleep)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace engine
