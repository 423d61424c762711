#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The local key/value preferences of the application: settings and sign-in
// state that outlive a run. A key holds one type (int, float or UTF-8 text);
// reading it as another type gives the caller's default. Changes stay in
// memory until Save writes "preferences.json" in the persistent data folder
// atomically. The file is read on first use, and read again whenever the
// persistent data folder has changed since.
class Preferences {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");

  // A key or text that is not valid UTF-8 is refused with a warning.
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes every key to the file. On failure the old file stays as it was,
  // the error is logged and returned, and false comes back.
  static bool Save(std::string* error = nullptr);
  // Drops what is in memory, unsaved changes included, and reads the file.
  static void Reload();

  // The file of the current persistent data folder.
  static std::filesystem::path FilePath();
};

}  // namespace engine
