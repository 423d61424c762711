/*
 * Opens a surface to draw on, passes SDL events on and paces the frames. Open tries a window first
 * and falls back to an offscreen surface, and Close undoes whichever was made. The renderer's
 * existence marks the display as open: pumping, drawing and resizing do nothing without it. Size
 * changes end in SyncScreenSize, so that Screen, which WindowToScreen also reads, agrees with the
 * renderer.
 */
#include "engine/render/Display.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <thread>

#include "engine/Log.h"
#include "engine/render/DrawPass.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

// Set by a successful Open and cleared when that same display closes; it does not own the display.
Display* currentDisplay = nullptr;

bool HasDisplayServer() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as no display.
    if (value && *value) return true;
  }
  return false;
}

// Starts SDL's video with a driver that needs no display server, for the
// event queue; the offscreen surface itself needs no video at all.
bool StartHeadlessVideo() {
  bool started = false;
  for (const char* driver : {"offscreen", "dummy"}) {
    // The override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started) break;
  }
  // The choice was for this start only; a later window gets the real driver.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return started;
}

}  // namespace

Display::Display() = default;

Display::~Display() {
  Close();
}

Renderer* Display::renderer() const {
  return renderer_.get();
}

Display* Display::current() {
  return currentDisplay;
}

bool Display::Open(const Settings& settings, std::string& error) {
  // Reopening starts from nothing: the old renderer, window and SDL subsystem are released before
  // new ones are made.
  Close();
  settings_ = settings;
  quitRequested_ = false;

  if (!settings.headless && HasDisplayServer()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      videoStarted_ = true;
      window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
      std::string windowError;
      if (window_) renderer_ = SdlRenderer::CreateForWindow(window_, windowError);
      if (!renderer_) {
        Log::Warning("display: no window (" + (window_ ? windowError : SDL_GetError()) +
                     "); drawing offscreen");
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        // SDL counts subsystem starts, so this one must be undone before StartHeadlessVideo can
        // start video with another driver.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted_ = false;
      }
    } else {
      Log::Warning(std::string("display: video does not start (") + SDL_GetError() +
                   "); drawing offscreen");
    }
  }
  if (!renderer_) {
    videoStarted_ = StartHeadlessVideo();
    // Polling still needs the event subsystem when no video driver starts; videoStarted_ later
    // tells Close which of the two to stop.
    if (!videoStarted_) SDL_InitSubSystem(SDL_INIT_EVENTS);
    renderer_ = SdlRenderer::CreateOffscreen(settings.width, settings.height, error);
    if (!renderer_) {
      Close();
      return false;
    }
  }
  SyncScreenSize();
  currentDisplay = this;
  lastFrame_ = std::chrono::steady_clock::now();
  return true;
}

void Display::Close() {
  bool wasOpen = renderer_ != nullptr;
  // The renderer draws into the window, so it has to go first.
  renderer_.reset();
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (videoStarted_)
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  else if (wasOpen)
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  videoStarted_ = false;
  // Only a display that was open shuts the fonts down, so the Close inside a first Open keeps
  // fonts already opened for measuring.
  if (wasOpen) FontLibrary::Shutdown();
  if (currentDisplay == this) currentDisplay = nullptr;
}

void Display::SetEventCallback(std::function<void(const SDL_Event&)> callback) {
  eventCallback_ = std::move(callback);
}

void Display::PumpEvents() {
  if (!renderer_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) quitRequested_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      // Resizing comes before the callback, so a handler of this event already reads the new
      // screen size.
      renderer_->Resize(event.window.data1, event.window.data2);
      SyncScreenSize();
    }
    if (eventCallback_) eventCallback_(event);
  }
}

void Display::SyncScreenSize() {
  if (renderer_) Screen::SetSize(renderer_->width(), renderer_->height());
}

void Display::DrawFrame() {
  if (!renderer_) return;
  DrawPass::DrawFrame(*renderer_);
  WaitForFrameSlot();
}

// Sleeps until one period after the previous slot. At 60 frames per second the period is about
// 16.7 ms, so a frame finished 10 ms after the last slot waits another 6.7 ms.
void Display::WaitForFrameSlot() {
  auto now = std::chrono::steady_clock::now();
  if (settings_.maxFramesPerSecond <= 0) {
    lastFrame_ = now;
    return;
  }
  auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / settings_.maxFramesPerSecond));
  auto next = lastFrame_ + period;
  if (now < next) {
    std::this_thread::sleep_until(next);
    // Stepping by the exact period, not to the time of waking, keeps late wake-ups from adding up.
    lastFrame_ = next;
  } else {
    // A late frame starts a new schedule from now, so the next ones are not rushed to catch up.
    lastFrame_ = now;
  }
}

bool Display::SaveScreenshot(const std::string& path, std::string& error) {
  if (!renderer_) {
    error = "no display is open";
    return false;
  }
  // A window's picture is gone once shown, so the frame is drawn again and
  // read before it is shown.
  renderer_->BeginFrame(DrawPass::BackgroundColor());
  DrawPass::DrawScenes(*renderer_);
  bool ok = renderer_->SaveScreenshot(path, error);
  renderer_->EndFrame();
  return ok;
}

void Display::Resize(int width, int height) {
  if (!renderer_) return;
  if (window_) SDL_SetWindowSize(window_, width, height);
  renderer_->Resize(width, height);
  SyncScreenSize();
}

// The ratio of widths scales both axes before y is flipped. With a window 1280 wide and a screen
// of 2560 by 1440, the point (100, 100) becomes (200, 1240). Offscreen the ratio stays 1.
Vec2 Display::WindowToScreen(int x, int y) {
  Display* display = currentDisplay;
  float ratio = 1;
  if (display && display->window_) {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(display->window_, &windowWidth, &windowHeight);
    if (windowWidth > 0) ratio = static_cast<float>(Screen::width()) / windowWidth;
  }
  return {x * ratio, Screen::height() - y * ratio};
}

}  // namespace engine
