#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "player/UserInfoManager.h"
#include "services/FirebaseManager.h"

namespace {

volatile std::sig_atomic_t quitRequested = 0;

void OnSignal(int) {
  quitRequested = 1;
}

}  // namespace

int main(int argc, char** argv) {
  LaunchOptions options;
  std::string error;
  if (!LaunchOptions::Parse({argv + 1, argv + argc}, options, error)) {
    std::fprintf(stderr, "kingdoms: %s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(LaunchOptions::Usage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("kingdoms %s\n", KINGDOMS_VERSION);
    return 0;
  }
  if (options.dataDir) engine::Files::SetPersistentDataPath(*options.dataDir);
  if (options.assetsDir) engine::Files::SetResourcesPath(*options.assetsDir);
  if (options.backend) FirebaseManager::SetBackendAddress(*options.backend);
  if (!LaunchOptions::CheckSetup(FirebaseManager::BackendAddress(), error)) {
    std::fprintf(stderr, "kingdoms: %s\n", error.c_str());
    return 2;
  }

  engine::Display display;
  engine::Display::Settings settings;
  settings.headless = options.headless;
  // A fixed number of frames runs as fast as it can; play keeps to 60.
  settings.maxFramesPerSecond = options.frames >= 0 ? 0 : 60;
  if (!display.Open(settings, error)) {
    std::fprintf(stderr, "kingdoms: %s\n", error.c_str());
    return 1;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // Input gathered at a frame's end reaches the UI before the next frame.
  display.SetEventCallback([](const SDL_Event& event) {
    engine::Input::HandleSdlEvent(event);
    // A player who switches away may not come back: keep the record safe.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
      if (UserInfoManager* records = UserInfoManager::Instance()) records->OnFocusLost();
  });
  engine::Loop::SetFrameEndHook([&display] {
    display.PumpEvents();
    engine::EventSystem::Process();
    display.DrawFrame();
  });

  // Until the start-up scene exists the game opens an empty one.
  engine::SceneManager::Register("Empty", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("Empty");
  engine::Log::Info(std::string("kingdoms ") + KINGDOMS_VERSION +
                    (display.offscreen() ? " (offscreen)" : ""));

  if (options.frames >= 0) {
    engine::Loop::RunFrames(options.frames);
  } else {
    engine::Loop::RunRealtime([&display] {
      return !quitRequested && !display.quitRequested() && !engine::Device::quitRequested();
    });
  }
  // Quit callbacks (the record's final save among them) run before teardown.
  engine::Device::RequestQuit();

  int status = 0;
  if (options.screenshot && !display.SaveScreenshot(*options.screenshot, error)) {
    std::fprintf(stderr, "kingdoms: %s\n", error.c_str());
    status = 1;
  }
  engine::Loop::SetFrameEndHook(nullptr);
  engine::Loop::Reset();
  display.Close();
  return status;
}
