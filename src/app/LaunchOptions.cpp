/*
 * Turns the command line into LaunchOptions and checks that the game can run with the folders and
 * server address in effect. Parse walks the arguments once, using small helpers that accept a
 * value only when the whole text fits, and stops at the first bad one with a message in error.
 * CheckSetup is a separate, later step that touches the disk. It asks engine::Files for the
 * folders instead of taking parsed options, so folder overrides must be in force before it is
 * called.
 */
#include "app/LaunchOptions.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/DateTime.h"
#include "engine/Files.h"
#include "services/BackendAddress.h"

namespace fs = std::filesystem;

namespace {

// The match is exact and case-sensitive, so "EN" or "zh" gives nullopt, which Parse turns into an
// error.
std::optional<engine::SystemLanguage> LanguageNamed(const std::string& name) {
  using engine::SystemLanguage;
  if (name == "ko") return SystemLanguage::Korean;
  if (name == "en") return SystemLanguage::English;
  if (name == "ja") return SystemLanguage::Japanese;
  if (name == "zh-cn") return SystemLanguage::ChineseSimplified;
  if (name == "zh-tw") return SystemLanguage::ChineseTraditional;
  return std::nullopt;
}

// True when the folder holds at least one table-set file.
bool HasTables(const fs::path& assets) {
  std::error_code ec;
  fs::path tables = assets / "QXS.Data";
  if (!fs::is_directory(tables, ec)) return false;
  // The error_code overloads keep a folder that can't be read from throwing; the loop ends and the
  // answer is false.
  for (fs::directory_iterator it(tables, ec), end; !ec && it != end; it.increment(ec)) {
    // Only the extension and file kind are checked; the content of the tables is not read here.
    if (it->path().extension() == ".json" && it->is_regular_file(ec)) return true;
  }
  return false;
}

// Makes the folder when it is missing and writes and removes a file in it.
bool CanWrite(const fs::path& folder, std::string& why) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  // Writing a real file tests what matters, since a folder can exist and still refuse writes.
  fs::path probe = folder / ".kingdoms-write-check";
  if (!engine::Files::WriteTextAtomic(probe, "", &why)) return false;
  // A failed removal is ignored, because the write has already proved the point.
  fs::remove(probe, ec);
  return true;
}

// "WxH" with both sides from 320 to 7680 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  // Both sides of the x must have text: "x720" and "1280x" stop here.
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
  auto side = [](const std::string& digits, int& out) {
    // Four digits are enough for 7680, and the limit also means stoi can't overflow or throw on
    // what gets through.
    if (digits.empty() || digits.size() > 4 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
      return false;
    out = std::stoi(digits);
    return out >= 320 && out <= 7680;
  };
  // For "1280x720" x is 4, giving "1280" and "720". In "1280x720x2" the second side is "720x2" and
  // fails on its letter. Width may already be written when height fails.
  return side(text.substr(0, x), width) && side(text.substr(x + 1), height);
}

// A positive number of seconds or minutes, whole or not.
bool ParsePositive(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // The end check demands that strtod used the whole text: "2.5" passes, "5min" stops at the m and
  // fails. The range test also turns away NaN and infinity, which strtod can read.
  return !text.empty() && end == text.c_str() + text.size() && out > 0 && out < 1e7;
}

}  // namespace

// Expects the arguments without the program name, since the first entry is read as an option too.
// A repeated option takes its last value. On failure, out keeps what was set before the bad
// argument. Help and version only set flags, so a bad argument after them still fails.
bool LaunchOptions::Parse(const std::vector<std::string>& args, LaunchOptions& out,
                          std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Fetches the argument after the current option and moves i onto it, so the loop goes on
    // behind it. With nothing left it sets error itself, which is why callers just return false.
    auto value = [&](const char* what) -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = arg + " needs " + what;
        return std::nullopt;
      }
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--version") {
      out.version = true;
    } else if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--data-dir") {
      // The test asks whether a value was there, not whether it has text: an empty string is
      // accepted at this point.
      if (!(out.dataDir = value("a folder"))) return false;
    } else if (arg == "--assets") {
      if (!(out.assetsDir = value("a folder"))) return false;
    } else if (arg == "--backend") {
      if (!(out.backend = value("a server address"))) return false;
    } else if (arg == "--list-screens") {
      out.listScreens = true;
    } else if (arg == "--sample-record") {
      out.sampleRecord = true;
    } else if (arg == "--open") {
      if (!(out.open = value("a screen name (see --list-screens)"))) return false;
    } else if (arg == "--screenshot") {
      if (!(out.screenshot = value("a file name"))) return false;
    } else if (arg == "--size") {
      std::optional<std::string> text = value("a size WxH");
      if (!text) return false;
      if (!ParseSize(*text, out.width, out.height)) {
        error = "--size needs a width and height from 320 to 7680 as WxH (1280x720), not \"" +
                *text + "\"";
        return false;
      }
    } else if (arg == "--texts") {
      if (!(out.texts = value("a file"))) return false;
    } else if (arg == "--frames") {
      auto text = value("a number of frames");
      if (!text) return false;
      int n = 0;
      auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
      // from_chars stops at the first character it can't use, so "12a" leaves end short of the
      // text and is refused; a number too big for int sets ec. Negative counts are refused too, so
      // the -1 that means no limit comes only from the default.
      if (ec != std::errc() || end != text->data() + text->size() || n < 0) {
        error = "--frames needs a whole number of frames, not \"" + *text + "\"";
        return false;
      }
      out.frames = n;
    } else if (arg == "--autoplay") {
      out.autoplay = true;
    } else if (arg == "--no-spend") {
      out.noSpend = true;
    } else if (arg == "--minutes") {
      auto text = value("a number of minutes");
      if (!text) return false;
      if (!ParsePositive(*text, out.minutes)) {
        error = "--minutes needs a positive number of minutes, not \"" + *text + "\"";
        return false;
      }
    } else if (arg == "--seed") {
      auto text = value("a number");
      if (!text) return false;
      uint64_t n = 0;
      auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
      // Parsing into an unsigned type refuses a minus sign, and the full uint64_t range is open,
      // including 0.
      if (ec != std::errc() || end != text->data() + text->size()) {
        error = "--seed needs a whole number, not \"" + *text + "\"";
        return false;
      }
      out.seed = n;
    } else if (arg == "--clock") {
      if (!(out.clock = value("a date and time (ISO 8601)"))) return false;
      // The parse serves only as a check; the option keeps the text as given.
      if (!DateTime::ParseIso(*out.clock)) {
        error = "--clock needs an ISO 8601 date and time, not \"" + *out.clock + "\"";
        return false;
      }
    } else if (arg == "--language") {
      auto text = value("a language (ko, en, ja, zh-cn or zh-tw)");
      if (!text) return false;
      if (!(out.language = LanguageNamed(*text))) {
        error = "--language needs ko, en, ja, zh-cn or zh-tw, not \"" + *text + "\"";
        return false;
      }
    } else if (arg == "--report") {
      if (!(out.report = value("a file name"))) return false;
    } else if (arg == "--screenshot-every") {
      // The one option with two values: value is called twice, so "--screenshot-every 5 shots"
      // moves i by two. The number is checked before the folder is fetched.
      auto seconds = value("seconds and a folder");
      if (!seconds) return false;
      double every = 0;
      if (!ParsePositive(*seconds, every)) {
        error = "--screenshot-every needs a positive number of seconds, not \"" + *seconds + "\"";
        return false;
      }
      out.screenshotEvery = every;
      if (!(out.screenshotDir = value("a folder"))) return false;
    } else {
      error = "unknown option " + arg + " (see --help)";
      return false;
    }
  }
  return true;
}

// Checks run in order and the first problem is reported: assets folder, tables, data folder,
// server address. The assets are only read, but the data folder is created if needed, so a failure
// at the address can leave a new folder behind.
bool LaunchOptions::CheckSetup(const std::string& backendAddress, std::string& error) {
  fs::path assets = engine::Files::ResourcesPath();
  std::error_code ec;
  if (!fs::is_directory(assets, ec)) {
    error = "the assets folder " + assets.string() + " does not exist (see --assets)";
    return false;
  }
  if (!HasTables(assets)) {
    error = "the assets folder " + assets.string() + " holds no table files (QXS.Data/*.json)";
    return false;
  }
  fs::path data = engine::Files::PersistentDataPath();
  std::string why;
  if (!CanWrite(data, why)) {
    error = "cannot write the data folder " + data.string() + ": " + why + " (see --data-dir)";
    return false;
  }
  // An empty address means no server was asked for and passes; otherwise the parser gets the
  // caller's error string for its message.
  if (!backendAddress.empty() && !BackendAddress::Parse(backendAddress, &error)) return false;
  return true;
}

// The defaults in this text, such as 1280x720 and 3 minutes, repeat the initial values in
// LaunchOptions and must change with them.
std::string LaunchOptions::Usage() {
  return "usage: kingdoms [options]\n"
         "  --data-dir DIR     folder for saves, preferences and table overrides\n"
         "                     (default $XDG_DATA_HOME/kingdoms)\n"
         "  --assets DIR       built-in resources folder (default: the shipped assets/)\n"
         "  --headless         run without a window\n"
         "  --frames N         run N frames, then exit\n"
         "  --backend URL      use the back-end server at URL (http://host:port; also\n"
         "                     KINGDOMS_BACKEND_URL); by default it runs in the game\n"
         "  --screenshot FILE  write the last frame as a PNG when exiting\n"
         "  --size WxH         the window's or the offscreen picture's size (default 1280x720)\n"
         "  --texts FILE       write every text of the last frame as JSON lines (text, box,\n"
         "                     px, fit, player); with --screenshot-every also beside each\n"
         "                     picture\n"
         "  --list-screens     list every scene, screen, popup and widget, one a line\n"
         "  --open NAME        open one of them (with --headless --screenshot FILE:\n"
         "                     draw it and exit)\n"
         "  --sample-record    start from the sample record of a player some hours in,\n"
         "                     in a fresh data folder\n"
         "  --autoplay         play as a new player would, through the input path\n"
         "  --minutes M        game minutes the autoplay runs (default 3)\n"
         "  --no-spend         the autoplay buys nothing but what the main quest asks\n"
         "  --seed N           seed of the shared random source\n"
         "  --clock ISO-8601   the game's clock starts there and moves with game time\n"
         "  --language LANG    start in ko, en, ja, zh-cn or zh-tw instead of the\n"
         "                     system's language (a language chosen in the settings wins)\n"
         "  --report FILE      write the autoplay's report (JSON) there\n"
         "  --screenshot-every SECONDS DIR\n"
         "                     numbered pictures every SECONDS of game time\n"
         "  --help             show this text\n"
         "  --version          show the version\n";
}
