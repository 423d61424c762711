#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/DrawnTextsFile.h"
#include "app/LaunchOptions.h"
#include "app/SampleRecord.h"
#include "app/SceneName.h"
#include "autoplay/AutoPlaySession.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/QuitSignal.h"
#include "engine/audio/Audio.h"
#include "engine/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/ui/DrawnTexts.h"
#include "player/UserInfoManager.h"
#include "screens/GameScenes.h"
#include "screens/ScreenCatalog.h"
#include "screens/ScreenCommands.h"
#include "services/FirebaseManager.h"
#include "ui/ScreenHost.h"
#include "ui/ScreenRegistry.h"
#include "ui/UiArt.h"

namespace {

// A data folder made for this run only, removed however the run ends.
struct RunFolder {
  std::filesystem::path path;
  ~RunFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // A signal during start-up is read by the first frame: every run ends through the clean quit.
  engine::QuitSignal::Install();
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
  ScreenCatalog::RegisterAll();
  if (options.listScreens) {
    for (const std::string& name : ScreenRegistry::Names()) std::printf("%s\n", name.c_str());
    return 0;
  }
  if (options.open && !ScreenRegistry::Find(*options.open)) {
    std::fprintf(stderr, "kingdoms: no screen is registered as \"%s\" (see --list-screens)\n",
                 options.open->c_str());
    return 2;
  }
  // A screen opened headless for its picture or its texts is drawn and left.
  if (options.open && options.headless && (options.screenshot || options.texts) &&
      options.frames < 0)
    options.frames = 2;
  // A screen is opened over the sample record, which lives in a fresh folder.
  if (options.open) options.sampleRecord = true;
  // A folder made here for the sample record goes when the run ends.
  RunFolder madeFolder;
  if (options.sampleRecord) {
    std::filesystem::path folder, requested(options.dataDir.value_or(""));
    if (!SampleRecord::PrepareFolder(options.dataDir ? &requested : nullptr, folder, error)) {
      std::fprintf(stderr, "kingdoms: %s\n", error.c_str());
      return 2;
    }
    if (!options.dataDir) madeFolder.path = folder;
    options.dataDir = folder.string();
  }
  if (options.dataDir) engine::Files::SetPersistentDataPath(*options.dataDir);
  if (options.language) engine::Device::SetSystemLanguageOverride(*options.language);
  if (options.assetsDir) engine::Files::SetResourcesPath(*options.assetsDir);
  if (options.backend) FirebaseManager::SetBackendAddress(*options.backend);
  if (!LaunchOptions::CheckSetup(FirebaseManager::BackendAddress(), error)) {
    std::fprintf(stderr, "kingdoms: %s\n", error.c_str());
    return 2;
  }

  engine::Display display;
  engine::Display::Settings settings;
  settings.headless = options.headless;
  settings.width = options.width;
  settings.height = options.height;
  if (options.texts) engine::DrawnTexts::SetRecording(true);
  // A fixed number of frames and the headless player run as fast as they
  // can; play keeps to 60.
  settings.maxFramesPerSecond = options.frames >= 0 || options.autoplay ? 0 : 60;
  if (!display.Open(settings, error)) {
    std::fprintf(stderr, "kingdoms: %s\n", error.c_str());
    return 1;
  }
  UiArt::Install();
  if (options.sampleRecord) {
    // Kept for a screen opened over it; otherwise only the saved record stays.
    if (!ScreenHost::Start(options.open.has_value(), error)) {
      std::fprintf(stderr, "kingdoms: %s\n", error.c_str());
      display.Close();
      return 1;
    }
    engine::Log::Info("sample record in " + *options.dataDir);
  }
  // Headless runs stay silent; a window plays through the sound device when there is one.
  if (!options.headless) engine::Audio::UseDevice();
  // Input gathered at a frame's end reaches the UI before the next frame.
  display.SetEventCallback([](const SDL_Event& event) {
    engine::Input::HandleSdlEvent(event);
    // A player who switches away may not come back: keep the record safe.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
      if (UserInfoManager* records = UserInfoManager::Instance()) records->OnFocusLost();
  });
  // Headless, a frame is drawn only when a picture is asked for.
  const bool draw = !display.offscreen();
  engine::Loop::SetFrameEndHook([&display, draw] {
    display.PumpEvents();
    engine::EventSystem::Process();
    if (draw) display.DrawFrame();
  });

  // The record's saves go to the disk behind the frames; the quit's save waits for them.
  UserInfoManager::SetWritesBehind(true);
  GameScenes::Register();
  if (!options.open) engine::SceneManager::LoadScene(SceneNameText(SceneName::Intro_v1));
  if (options.open) {
    // A screen opened by name stands alone on an empty scene.
    engine::SceneManager::Register("Empty", [](engine::Scene&) { ScreenCommands::Install(); });
    engine::SceneManager::LoadScene("Empty");
    ScreenRegistry::Opened opened = ScreenRegistry::Open(*options.open);
    if (!opened.ok) {
      std::fprintf(stderr, "kingdoms: %s\n", opened.error.c_str());
      display.Close();
      return 1;
    }
  }
  engine::Log::Info(std::string("kingdoms ") + KINGDOMS_VERSION +
                    (display.offscreen() ? " (offscreen)" : ""));

  int status = 0;
  if (options.autoplay) {
    status = AutoPlaySession::Run(options, display);
  } else if (options.frames >= 0) {
    engine::Loop::RunFrames(options.frames);
  } else {
    engine::Loop::RunRealtime([&display] {
      return !display.quitRequested() && !engine::Device::quitRequested();
    });
  }
  // Quit callbacks (the record's final save among them) run before teardown.
  engine::Device::RequestQuit();

  if (options.screenshot && !display.SaveScreenshot(*options.screenshot, error)) {
    std::fprintf(stderr, "kingdoms: %s\n", error.c_str());
    status = 1;
  }
  if (options.texts) {
    // Headless frames are drawn only for pictures: the texts need one.
    if (!options.screenshot) display.DrawFrame();
    if (!DrawnTextsFile::Write(*options.texts, error)) {
      std::fprintf(stderr, "kingdoms: %s\n", error.c_str());
      status = 1;
    }
  }
  engine::Loop::SetFrameEndHook(nullptr);
  engine::Loop::Reset();
  display.Close();
  return status;
}
