/*
 * Answers questions about the machine and the running program from environment variables, system
 * files and settings kept in one DeviceState behind a mutex. An override or provider, where one is
 * set, takes the place of what the system says. Functions handed in by callers are copied out
 * under the lock and called after it is released, because the mutex is not recursive and they may
 * call Device themselves. The first use of the state registers a reset hook, which puts the
 * settings back except for the address opener and the callback counter.
 */
#include "engine/Device.h"

#include "base/Ascii.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <utility>

#include "base/Digest.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Pins two numbers of the enum, so a language added or removed in a way that shifts them stops the
// build.
static_assert(static_cast<int>(SystemLanguage::Korean) == 23);
static_assert(static_cast<int>(SystemLanguage::Unknown) == 42);

// Mixed into the machine id so the game's id cannot be matched with other
// programs' ids of the same machine.
constexpr const char* kIdSalt = "kingdoms-device-id-v1:";

std::vector<fs::path> DefaultMachineIdPaths() {
  return {"/etc/machine-id", "/var/lib/dbus/machine-id"};
}

struct DeviceState {
  std::mutex mutex;
  std::optional<SystemLanguage> languageOverride;
  std::vector<fs::path> machineIdPaths = DefaultMachineIdPaths();
  std::function<bool()> reachability;
  std::optional<std::pair<float, BatteryStatus>> battery;
  std::function<void(const std::string&)> urlOpener;
  bool quitRequested = false;
  int nextCallbackId = 1;
  std::vector<std::pair<int, std::function<void()>>> quitCallbacks;
};

void ClearForReset();

// The second static registers the hook once, on the first call; the comma expression only gives it
// a value to hold.
DeviceState& State() {
  static DeviceState state;
  static const bool hooked = (Loop::AddResetHook(ClearForReset), true);
  (void)hooked;
  return state;
}

// The address opener stays: it is how tests keep the browser shut.
void ClearForReset() {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  s.languageOverride.reset();
  s.machineIdPaths = DefaultMachineIdPaths();
  s.reachability = nullptr;
  s.battery.reset();
  s.quitRequested = false;
  // nextCallbackId is left alone, so an id handed out before the reset cannot remove a callback
  // added after it.
  s.quitCallbacks.clear();
}

std::string Trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  size_t end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

std::string EnvValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// ISO 639 language codes to languages; Chinese is decided by script and region.
const std::map<std::string, SystemLanguage>& LanguageCodes() {
  using L = SystemLanguage;
  // "iw" and "in" are the older codes of Hebrew and Indonesian, and several codes may share one
  // language. A code that is not listed ends as Unknown in LanguageFromLocale.
  static const std::map<std::string, SystemLanguage> codes = {
      {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},
      {"be", L::Belarusian},    {"bg", L::Bulgarian},     {"ca", L::Catalan},
      {"cs", L::Czech},         {"da", L::Danish},        {"nl", L::Dutch},
      {"en", L::English},       {"et", L::Estonian},      {"fo", L::Faroese},
      {"fi", L::Finnish},       {"fr", L::French},        {"de", L::German},
      {"el", L::Greek},         {"he", L::Hebrew},        {"iw", L::Hebrew},
      {"hu", L::Hungarian},     {"is", L::Icelandic},     {"id", L::Indonesian},
      {"in", L::Indonesian},    {"it", L::Italian},       {"ja", L::Japanese},
      {"ko", L::Korean},        {"lv", L::Latvian},       {"lt", L::Lithuanian},
      {"nb", L::Norwegian},     {"nn", L::Norwegian},     {"no", L::Norwegian},
      {"pl", L::Polish},        {"pt", L::Portuguese},    {"ro", L::Romanian},
      {"ru", L::Russian},       {"sh", L::SerboCroatian}, {"sr", L::SerboCroatian},
      {"hr", L::SerboCroatian}, {"bs", L::SerboCroatian}, {"sk", L::Slovak},
      {"sl", L::Slovenian},     {"es", L::Spanish},       {"sv", L::Swedish},
      {"th", L::Thai},          {"tr", L::Turkish},       {"uk", L::Ukrainian},
      {"vi", L::Vietnamese},
  };
  return codes;
}

// Expects lower-case parts with the language itself at index 0, so the search starts at 1. A
// script outranks a region: "zh-Hans-HK" is simplified in spite of its "hk", while "zh_TW" has no
// script and is traditional by region. A plain "zh" falls through to simplified.
SystemLanguage ChineseVariant(const std::vector<std::string>& parts) {
  for (size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "hans") return SystemLanguage::ChineseSimplified;
    if (parts[i] == "hant") return SystemLanguage::ChineseTraditional;
  }
  for (size_t i = 1; i < parts.size(); ++i)
    if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo")
      return SystemLanguage::ChineseTraditional;
  return SystemLanguage::ChineseSimplified;
}

// Takes the first path that gives a usable id. A missing or blank file, or one with the
// placeholder "uninitialized" that systemd uses before an id is set, moves on to the next path, so
// machines sharing an image do not share that word as their id.
std::optional<std::string> MachineId(const std::vector<fs::path>& paths) {
  for (const fs::path& path : paths) {
    std::optional<std::string> text = Files::ReadText(path);
    if (!text) continue;
    std::string id = Trim(*text);
    if (!id.empty() && id != "uninitialized") return id;
  }
  return std::nullopt;
}

// A random id made on first use and kept, for machines without a machine id.
std::string KeptRandomId() {
  fs::path file = Files::PersistentDataPath() / "device-id";
  if (std::optional<std::string> text = Files::ReadText(file)) {
    // Trimming drops the line break written below, so later runs get the same id as the run that
    // made it. A blank file is treated like a missing one and replaced.
    std::string id = Trim(*text);
    if (!id.empty()) return id;
  }
  unsigned char bytes[16];
  // RAND_bytes returns 1 on success; on any other result the bytes come from random_device, one
  // draw for each. The 16 bytes become 32 hex digits.
  if (RAND_bytes(bytes, sizeof bytes) != 1) {
    std::random_device device;
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
  }
  std::string id =
      base::Digest::ToHex(std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes));
  std::string why;
  // If the write fails, the id is still returned and serves this call.
  if (!Files::WriteTextAtomic(file, id + "\n", &why))
    Log::Warning("device: cannot keep the device id, it will change next run: " + why);
  return id;
}

bool AllowedUrl(const std::string& url) {
  bool known = false;
  std::string lower = base::Ascii::Lower(url);
  for (const char* scheme : {"http://", "https://", "mailto:"}) {
    size_t n = std::strlen(scheme);
    if (lower.size() > n && lower.compare(0, n, scheme) == 0) known = true;
  }
  if (!known) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

// Starts xdg-open with the address as its one argument, no shell between.
// The middle process exits at once, so the opener is never waited for and
// never left behind as a zombie.
bool LaunchOpener(const std::string& url) {
  // The strings and argv are made before the fork, because a child forked from a process with
  // several threads should not allocate memory. They are copies since execvp wants writable char
  // pointers.
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = ::fork();
  if (child < 0) {
    Log::Error(std::string("open url: cannot start xdg-open: ") + std::strerror(errno));
    return false;
  }
  if (child == 0) {
    ::setsid();
    // The second fork lets the middle process end at once; the opener is then adopted by another
    // process, which collects its exit status.
    pid_t opener = ::fork();
    if (opener == 0) {
      int null = ::open("/dev/null", O_RDONLY);
      // Standard input is replaced so that the opener cannot read from the game's terminal. The
      // descriptors from 3 up are closed next, which keeps the game's files and sockets out of the
      // opener.
      if (null >= 0) ::dup2(null, STDIN_FILENO);
      ::close_range(3, ~0U, 0);
      ::execvp(argv[0], argv);
      ::_exit(127);
    }
    ::_exit(opener < 0 ? 1 : 0);
  }
  int status = 0;
  // A signal can interrupt the wait with EINTR; trying again keeps the middle process from being
  // left uncollected.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  // The middle process exits with 0 when its own fork worked and 1 when not. What execvp does
  // happens later in the opener, so a true result means that a process was started, not that the
  // address was shown.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Log::Error("open url: cannot start xdg-open");
    return false;
  }
  return true;
}

}  // namespace

SystemLanguage Device::systemLanguage() {
  {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.languageOverride) return *s.languageOverride;
  }
  // The first variable that is not empty decides, even if its language is unknown: with LC_ALL=C
  // the answer is English whatever LANG says. LANGUAGE is read only when all three are empty.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = EnvValue(name);
    if (!value.empty()) return LanguageFromLocale(value);
  }
  // LANGUAGE is a list of preferences such as "ko:en"; the first counts.
  std::string list = EnvValue("LANGUAGE");
  // Leading colons are skipped: for ":ko:en" begin is 1, the next colon is at 3, and "ko" is cut
  // out. Without a further colon the length is huge and substr stops at the end of the text.
  size_t begin = list.find_first_not_of(':');
  if (begin == std::string::npos) return SystemLanguage::English;
  return LanguageFromLocale(list.substr(begin, list.find(':', begin) - begin));
}

void Device::SetSystemLanguageOverride(SystemLanguage language) {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  s.languageOverride = language;
}

void Device::ClearSystemLanguageOverride() {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  s.languageOverride.reset();
}

SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
  // "ll_CC.charset@modifier", or "ll-Script-CC" as some desktops write it.
  std::string name = base::Ascii::Lower(locale.substr(0, locale.find_first_of(".@")));
  // The charset is already cut off, so "C.UTF-8" arrives as "c" and counts as English, as does an
  // empty name.
  if (name.empty() || name == "c" || name == "posix") return SystemLanguage::English;
  std::vector<std::string> parts;
  size_t begin = 0;
  // "ko_KR.UTF-8" has become "ko_kr" and splits into "ko" and "kr". Because name is not empty
  // here, the loop adds at least one part and parts[0] exists. After the last part begin is one
  // past the size, which ends the loop.
  while (begin <= name.size()) {
    size_t end = name.find_first_of("_-", begin);
    if (end == std::string::npos) end = name.size();
    parts.push_back(name.substr(begin, end - begin));
    begin = end + 1;
  }
  if (parts[0] == "zh") return ChineseVariant(parts);
  auto it = LanguageCodes().find(parts[0]);
  return it == LanguageCodes().end() ? SystemLanguage::Unknown : it->second;
}

std::string Device::deviceModel() {
  if (std::optional<std::string> text =
          Files::ReadText("/sys/devices/virtual/dmi/id/product_name")) {
    std::string model = Trim(*text);
    if (!model.empty()) return model;
  }
  // Without a product name the machine type and system name stand in, for example "x86_64 Linux".
  struct utsname names {};
  if (::uname(&names) == 0) {
    std::string model = Trim(std::string(names.machine) + " " + names.sysname);
    if (!model.empty()) return model;
  }
  return "Linux PC";
}

std::string Device::deviceUniqueIdentifier() {
  DeviceState& s = State();
  // Held throughout so two first calls cannot make two random ids.
  std::lock_guard lock(s.mutex);
  std::optional<std::string> machine = MachineId(s.machineIdPaths);
  // The trimmed id follows the salt directly. A change to the salt, the trimming or the order of
  // the paths can give a machine a new identifier.
  std::string input = std::string(kIdSalt) + (machine ? *machine : KeptRandomId());
  std::optional<std::string> digest = base::Digest::Sha256Hex(input);
  if (!digest) {
    Log::Error("device: SHA-256 failed");
    return "00000000000000000000000000000000";
  }
  // The first 16 bytes of the digest, as ids were always made.
  return digest->substr(0, 32);
}

void Device::SetMachineIdPaths(std::vector<fs::path> paths) {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  // With an empty list no machine id is found, so the identifier comes from the kept random id.
  s.machineIdPaths = std::move(paths);
}

std::string Device::applicationVersion() {
  return KINGDOMS_VERSION;
}
std::string Device::platform() {
  return "Linux";
}
bool Device::isMobilePlatform() {
  return false;
}

NetworkReachability Device::internetReachability() {
  std::function<bool()> provider;
  {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    provider = s.reachability;
  }
  // Without a provider the network counts as reachable; nothing is probed.
  if (!provider || provider()) return NetworkReachability::ReachableViaLocalAreaNetwork;
  return NetworkReachability::NotReachable;
}

void Device::SetReachabilityProvider(std::function<bool()> provider) {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  s.reachability = std::move(provider);
}

bool Device::hasDisplay() {
  return !EnvValue("DISPLAY").empty() || !EnvValue("WAYLAND_DISPLAY").empty();
}

// The address check and the display check come before the opener, so a replaced opener sees only
// accepted addresses and is not called without a display. Its own outcome is unknown here: the
// result is true once it returns.
bool Device::OpenURL(const std::string& url) {
  Log::Info("open url: " + url);
  if (!AllowedUrl(url)) {
    Log::Warning("open url: refused; only http, https and mailto addresses open");
    return false;
  }
  if (!hasDisplay()) return false;
  std::function<void(const std::string&)> opener;
  {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    opener = s.urlOpener;
  }
  if (!opener) return LaunchOpener(url);
  opener(url);
  return true;
}

void Device::SetUrlOpener(std::function<void(const std::string&)> opener) {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  s.urlOpener = std::move(opener);
}

// Only the first request runs the callbacks; later ones return at once until a reset clears the
// flag. They run in the order they were added, from a copy, so one that adds or removes callbacks
// does not disturb the loop, and one removed during the run is still called.
void Device::RequestQuit() {
  std::vector<std::function<void()>> callbacks;
  {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.quitRequested) return;
    s.quitRequested = true;
    for (const auto& entry : s.quitCallbacks) callbacks.push_back(entry.second);
  }
  Log::Info("quit requested");
  for (const auto& callback : callbacks) callback();
}

bool Device::quitRequested() {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  return s.quitRequested;
}

// Ids start at 1 and are not reused. A callback added after the quit request is stored but not
// called for that request.
int Device::AddQuitCallback(std::function<void()> callback) {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextCallbackId++;
  s.quitCallbacks.emplace_back(id, std::move(callback));
  return id;
}

void Device::RemoveQuitCallback(int id) {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  // An id that is unknown or already removed changes nothing.
  std::erase_if(s.quitCallbacks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine

namespace engine {
namespace {

// The first entry of the power-supply folder whose type is "Battery".
std::optional<fs::path> BatteryFolder() {
  std::error_code ec;
  // With the error code given, a missing folder yields an empty loop instead of an exception. The
  // order of entries is not fixed, so with several batteries whichever is listed first counts.
  for (const auto& entry : fs::directory_iterator("/sys/class/power_supply", ec)) {
    std::optional<std::string> type = Files::ReadText(entry.path() / "type");
    // Tests only the beginning, because the text in the file ends with a line break.
    if (type && type->rfind("Battery", 0) == 0) return entry.path();
  }
  return std::nullopt;
}

// Gives an empty string when there is no battery or the field cannot be read. The folder is
// searched again on each call, so a battery that appears later is found.
std::string BatteryField(const char* name) {
  std::optional<fs::path> folder = BatteryFolder();
  std::optional<std::string> read = folder ? Files::ReadText(*folder / name) : std::nullopt;
  if (!read) return "";
  std::string text = *read;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

}  // namespace

float Device::batteryLevel() {
  {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.battery) return s.battery->first;
  }
  std::string capacity = BatteryField("capacity");
  // A missing battery or a field that does not start with a number counts as full, so a desktop
  // machine reports 1.
  if (capacity.empty()) return 1;
  char* end = nullptr;
  long percent = std::strtol(capacity.c_str(), &end, 10);
  if (end == capacity.c_str()) return 1;
  // The percentage is held to 0 to 100 before scaling: 57 gives 0.57 and 104 gives 1. An override
  // is returned earlier, exactly as it was set.
  return static_cast<float>(std::clamp(percent, 0L, 100L)) / 100.0f;
}

BatteryStatus Device::batteryStatus() {
  {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.battery) return s.battery->second;
  }
  std::string status = BatteryField("status");
  // These are the kernel's own words and must match exactly, which works because BatteryField has
  // removed the line break. Other words, or no battery, give Unknown.
  if (status == "Charging") return BatteryStatus::Charging;
  if (status == "Discharging") return BatteryStatus::Discharging;
  if (status == "Not charging") return BatteryStatus::NotCharging;
  if (status == "Full") return BatteryStatus::Full;
  return BatteryStatus::Unknown;
}

void Device::SetBatteryOverride(float level, BatteryStatus status) {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  // Level and status are replaced together, so both getters leave the system files alone until the
  // reset hook drops the pair.
  s.battery = std::make_pair(level, status);
}

}  // namespace engine
