#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/Vec2.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class Renderer;
class SdlRenderer;

// The game's screen: owns SDL's video set-up, the window (or, headless or
// without a display, an offscreen surface), the renderer and the event pump.
// Each frame the program pumps events and draws the loaded scenes. Raw SDL
// events go to a callback so input handling can hook in; the display itself
// handles only quitting and resizing.
class Display {
 public:
  struct Settings {
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::string title = "Kingdoms";
    int maxFramesPerSecond = 60;  // 0: no cap
  };

  Display();
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Opens a window when not headless and a display exists; otherwise, or
  // when the window cannot be made, an offscreen surface. False with a
  // message when nothing can be drawn at all.
  bool Open(const Settings& settings, std::string& error);
  void Close();
  bool isOpen() const { return renderer_ != nullptr; }
  bool offscreen() const { return window_ == nullptr; }
  Renderer* renderer() const;

  // Handles pending events: a quit request sets quitRequested, a resized
  // window reframes; every event is then handed to the callback.
  void PumpEvents();
  void SetEventCallback(std::function<void(const SDL_Event&)> callback);
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Draws the loaded scenes and shows them, then waits as long as the frame
  // rate cap asks.
  void DrawFrame();
  // Draws the current state once more and writes it as a PNG.
  bool SaveScreenshot(const std::string& path, std::string& error);
  // Changes the size of the window or the offscreen surface.
  void Resize(int width, int height);

  // The open display, or null.
  static Display* current();
  // Screen point (origin lower-left, y up) of a window position in SDL's
  // event coordinates (origin top-left, y down).
  static Vec2 WindowToScreen(int x, int y);

 private:
  void SyncScreenSize();
  void WaitForFrameSlot();

  Settings settings_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::function<void(const SDL_Event&)> eventCallback_;
  bool quitRequested_ = false;
  bool videoStarted_ = false;
  std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace engine
