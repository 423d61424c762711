#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Device.h"

// What the game was started with on the command line.
struct LaunchOptions {
  std::optional<std::string> dataDir;
  std::optional<std::string> assetsDir;
  bool headless = false;
  int frames = -1;  // -1 runs until the player quits
  std::optional<std::string> screenshot;
  // The window's or the offscreen surface's size in pixels.
  int width = 1280;
  int height = 720;
  // Every text of the last drawn frame as JSON lines (with --autoplay, also beside each
  // numbered picture).
  std::optional<std::string> texts;
  // The back-end server (http://host:port); without it the back end runs
  // inside the game.
  std::optional<std::string> backend;
  // Screens: list every registered name, or open one (over the sample record).
  bool listScreens = false;
  std::optional<std::string> open;
  // Start from the shared sample record in a fresh data folder.
  bool sampleRecord = false;
  // The headless player (see src/autoplay).
  bool autoplay = false;
  double minutes = 3;  // of game time
  bool noSpend = false;  // the headless player buys nothing the main quest does not ask for
  std::optional<uint64_t> seed;
  std::optional<std::string> clock;  // ISO 8601, UTC
  // The language the game starts in, standing for the device's ("ko", "en", "ja", "zh-cn",
  // "zh-tw"); a language chosen in the settings and kept in the data folder still wins.
  std::optional<engine::SystemLanguage> language;
  std::optional<std::string> report;
  std::optional<double> screenshotEvery;  // seconds of game time
  std::optional<std::string> screenshotDir;
  bool help = false;
  bool version = false;

  // Fills the options from argv; on a bad argument returns false and sets
  // error to a message for the user.
  static bool Parse(const std::vector<std::string>& args, LaunchOptions& out, std::string& error);
  static std::string Usage();
  // What the game is about to run with, checked before a window opens: the
  // assets folder in effect holds the table files, the data folder in
  // effect can be written (it is made when missing), and the back-end
  // address, when there is one, is well formed. On a problem returns false
  // and sets error to one line for the user.
  static bool CheckSetup(const std::string& backendAddress, std::string& error);
};
