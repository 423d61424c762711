#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Languages a device can report, numbered the way the game's language
// numbers expect (English 10, Japanese 22, Korean 23, the two Chinese 40/41).
enum class SystemLanguage {
  Afrikaans = 0,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English = 10,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese = 22,
  Korean = 23,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

// What the game asks of the machine it runs on: language, model, a stable
// anonymous id, version and platform, whether the network is there, opening
// an address in the browser, and the request to quit. Test overrides are
// cleared by Loop::Reset, except the address opener.
class Device {
 public:
  // From LC_ALL, LC_MESSAGES, LANG, then LANGUAGE (the first one set); no
  // locale, "C" and "POSIX" read as English.
  static SystemLanguage systemLanguage();
  static void SetSystemLanguageOverride(SystemLanguage language);
  static void ClearSystemLanguageOverride();
  // "ko_KR.UTF-8", "zh-Hant", "ja" ... to a language; Unknown when not listed.
  static SystemLanguage LanguageFromLocale(std::string_view locale);

  // A short name of the machine; never empty.
  static std::string deviceModel();
  // 32 lowercase hex digits: a salted SHA-256 of the machine id, or of a
  // random id made once and kept as "device-id" in the persistent data folder
  // when the machine has none. Never the machine id itself.
  static std::string deviceUniqueIdentifier();
  // Where the machine id is looked for (tests point it at their own files).
  static void SetMachineIdPaths(std::vector<std::filesystem::path> paths);

  static std::string applicationVersion();
  static std::string platform();
  static bool isMobilePlatform();

  // Reachable unless the provider (the back-end client) says otherwise.
  static NetworkReachability internetReachability();
  static void SetReachabilityProvider(std::function<bool()> provider);

  // The first battery of /sys/class/power_supply: its charge from 0 to 1 and
  // its state; a machine without one reads 1 and Unknown.
  static float batteryLevel();
  static BatteryStatus batteryStatus();
  static void SetBatteryOverride(float level, BatteryStatus status);

  // True when a graphical session is there (DISPLAY or WAYLAND_DISPLAY).
  static bool hasDisplay();
  // Logs the address; with a display, opens an http, https or mailto address
  // with xdg-open, without waiting for it. True when the opener was started.
  static bool OpenURL(const std::string& url);
  // Replaces the xdg-open launch (tests record or drop the address); an empty
  // function restores it.
  static void SetUrlOpener(std::function<void(const std::string&)> opener);

  // Marks the application for quitting and runs the quit callbacks once; the
  // main loop ends when it sees quitRequested.
  static void RequestQuit();
  static bool quitRequested();
  // Returns an id for RemoveQuitCallback.
  static int AddQuitCallback(std::function<void()> callback);
  static void RemoveQuitCallback(int id);
};

}  // namespace engine
