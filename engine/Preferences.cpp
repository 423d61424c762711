/*
 * Keeps typed key-value settings in memory and in a JSON file. The first access loads the file
 * into one shared Store; reads and writes then work on its map, and changed values reach the disk
 * only through Save. The public methods hold the Store's mutex while they use it, and the helpers
 * EnsureLoaded and LoadFrom rely on their caller holding it. A file that cannot be decoded is
 * renamed rather than overwritten, and the values start empty.
 */
#include "engine/Preferences.h"

#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "base/Utf8.h"
#include "base/JsonDepth.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

using json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

struct Store {
  std::mutex mutex;
  bool loaded = false;
  fs::path path;  // the file the values were read from
  Values values;
  // A file that could not be read is still in place; it must be moved aside
  // before a save may replace it.
  bool unreadableInPlace = false;
};

Store& State() {
  static Store store;
  return store;
}

// A float is kept as the double of the same value, which the JSON text
// carries exactly; JSON has no infinities or NaN, so those become words.
json EncodeFloat(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return static_cast<double>(value);
}

std::optional<float> DecodeFloat(const json& cell) {
  if (cell.is_number()) {
    double d = cell.get<double>();
    // Checked before the cast, whose result is undefined for a double outside float's range, such
    // as 1e39.
    if (std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
  }
  if (cell == "nan") return std::numeric_limits<float>::quiet_NaN();
  if (cell == "inf") return std::numeric_limits<float>::infinity();
  if (cell == "-inf") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

std::optional<int> DecodeInt(const json& cell) {
  // The parser stores non-negative integers as unsigned, so this branch takes them and the signed
  // one below is left with the negatives. 3000000000 is refused here instead of wrapping to a
  // negative int.
  if (cell.is_number_unsigned()) {
    std::uint64_t u = cell.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(u);
  }
  // 1.0 is a floating-point number to the parser, so {"int": 1.0} is refused, whereas a "float"
  // cell accepts a plain 1.
  if (!cell.is_number_integer()) return std::nullopt;
  std::int64_t i = cell.get<std::int64_t>();
  if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(i);
}

// The file holds one object; each key maps to {"int": n}, {"float": x} or
// {"string": "..."}.
json Encode(const Values& values) {
  // Starts as an object, not null, so that an empty map is written as {} and Decode accepts it
  // again.
  json doc = json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value))
      doc[key] = json::object({{"int", *i}});
    else if (const float* f = std::get_if<float>(&value))
      doc[key] = json::object({{"float", EncodeFloat(*f)}});
    else
      doc[key] = json::object({{"string", std::get<std::string>(value)}});
  }
  return doc;
}

// Any fault makes the whole file unreadable, so no key is dropped silently.
std::optional<Values> Decode(const std::string& text) {
  if (!base::JsonDepth::Within(text)) return std::nullopt;
  // With exceptions off, bad JSON comes back as a discarded value.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, entry] : doc.items()) {
    // Exactly one member, so the type is never ambiguous.
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const std::string& type = entry.begin().key();
    const json& cell = entry.begin().value();
    if (type == "int") {
      std::optional<int> i = DecodeInt(cell);
      if (!i) return std::nullopt;
      values[key] = *i;
    } else if (type == "float") {
      std::optional<float> f = DecodeFloat(cell);
      if (!f) return std::nullopt;
      values[key] = *f;
    } else if (type == "string" && cell.is_string()) {
      values[key] = cell.get<std::string>();
    } else {
      return std::nullopt;
    }
  }
  return values;
}

// The format has digits and letters but no colons, so the stamp fits in a file name. gmtime_r
// fills the local tm instead of a buffer shared between threads.
std::string UtcStamp(Clock::TimePoint when) {
  std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
  return text;
}

// Renames an unreadable file to "<name>.corrupt-<UTC time>" so that it is
// kept for inspection and the next save does not overwrite it.
bool SetAside(const fs::path& path) {
  std::string stamp = UtcStamp(Clock::Now());
  fs::path aside = path;
  aside += ".corrupt-" + stamp;
  std::error_code ec;
  // Two files set aside within the same second get the same stamp; the later ones take -1, -2 and
  // so on.
  for (int n = 1; fs::exists(aside, ec); ++n) {
    aside = path;
    aside += ".corrupt-" + stamp + "-" + std::to_string(n);
  }
  fs::rename(path, aside, ec);
  if (ec) {
    Log::Error("preferences: cannot move " + path.string() + " aside: " + ec.message());
    return false;
  }
  Log::Warning("preferences: kept the unreadable file as " + aside.string());
  return true;
}

void LoadFrom(Store& store, const fs::path& path) {
  // Marked as loaded before the read, so a missing or broken file is not read again at each
  // access.
  store.loaded = true;
  store.path = path;
  store.values.clear();
  store.unreadableInPlace = false;
  std::error_code ec;
  if (!fs::exists(path, ec)) return;
  std::optional<std::string> text = Files::ReadText(path);
  std::optional<Values> values = text ? Decode(*text) : std::nullopt;
  if (values) {
    store.values = std::move(*values);
    return;
  }
  Log::Warning("preferences: " + path.string() +
               " is not a valid preferences file; starting empty");
  // If the move fails, the flag makes Save try it again before it writes.
  store.unreadableInPlace = !SetAside(path);
}

// Follows the persistent data folder: tests and the command line may move it.
void EnsureLoaded(Store& store) {
  fs::path path = Preferences::FilePath();
  // A changed path replaces the values in memory, including any not saved.
  if (!store.loaded || store.path != path) LoadFrom(store, path);
}

template <typename T>
T Read(const std::string& key, const T& fallback) {
  Store& store = State();
  std::lock_guard lock(store.mutex);
  EnsureLoaded(store);
  auto it = store.values.find(key);
  if (it == store.values.end()) return fallback;
  // Types are not converted: a key set with SetInt gives GetFloat its fallback.
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : fallback;
}

void Write(const std::string& key, Value value) {
  // Null for an int or a float, which need no text check.
  const std::string* text = std::get_if<std::string>(&value);
  // The JSON writer refuses text that is not UTF-8; better refused here than at save.
  if (!base::Utf8::IsValid(key) || (text && !base::Utf8::IsValid(*text))) {
    Log::Warning("preferences: refused a key or text that is not valid UTF-8");
    return;
  }
  Store& store = State();
  std::lock_guard lock(store.mutex);
  EnsureLoaded(store);
  // Replaces an older value even if its type differs.
  store.values[key] = std::move(value);
}

}  // namespace

int Preferences::GetInt(const std::string& key, int defaultValue) {
  return Read<int>(key, defaultValue);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
  return Read<float>(key, defaultValue);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
  return Read<std::string>(key, defaultValue);
}

void Preferences::SetInt(const std::string& key, int value) {
  Write(key, value);
}
void Preferences::SetFloat(const std::string& key, float value) {
  Write(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
  Write(key, value);
}

bool Preferences::HasKey(const std::string& key) {
  Store& store = State();
  std::lock_guard lock(store.mutex);
  EnsureLoaded(store);
  // True whatever the stored type, so a getter of another type may still return its default.
  return store.values.count(key) > 0;
}

void Preferences::DeleteKey(const std::string& key) {
  Store& store = State();
  std::lock_guard lock(store.mutex);
  EnsureLoaded(store);
  store.values.erase(key);
}

void Preferences::DeleteAll() {
  Store& store = State();
  std::lock_guard lock(store.mutex);
  // Without this load, a DeleteAll as the first access would be undone: the next access would read
  // the file and bring the keys back.
  EnsureLoaded(store);
  store.values.clear();
}

bool Preferences::Save(std::string* error) {
  Store& store = State();
  std::lock_guard lock(store.mutex);
  EnsureLoaded(store);
  std::string why;
  if (store.unreadableInPlace) {
    // Gives up rather than write over a file that could not be moved.
    if (!SetAside(store.path)) {
      why = "the unreadable file " + store.path.string() + " could not be moved aside";
      Log::Error("preferences: not saved: " + why);
      if (error) *error = why;
      return false;
    }
    // Cleared before the write: if that fails, the next Save must not try to move a file that is
    // already gone.
    store.unreadableInPlace = false;
  }
  // On failure the values stay in memory, so Save can be called again.
  if (!Files::WriteTextAtomic(store.path, Encode(store.values).dump(2) + "\n", &why)) {
    Log::Error("preferences: not saved: " + why);
    if (error) *error = why;
    return false;
  }
  return true;
}

void Preferences::Reload() {
  Store& store = State();
  std::lock_guard lock(store.mutex);
  // Reads the file even if the path is unchanged, dropping changes not saved.
  LoadFrom(store, FilePath());
}

fs::path Preferences::FilePath() {
  return Files::PersistentDataPath() / "preferences.json";
}

}  // namespace engine
