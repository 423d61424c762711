#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The two folders the game reads: the persistent data folder (saves,
// preferences, table overrides) and the built-in resources folder (the
// shipped assets). Both can be set from the command line or by tests.
class Files {
 public:
  static void SetPersistentDataPath(const std::filesystem::path& path);
  static void SetResourcesPath(const std::filesystem::path& path);
  // Default: $XDG_DATA_HOME/kingdoms, or ~/.local/share/kingdoms.
  static std::filesystem::path PersistentDataPath();
  // Default: the source tree's assets/ folder, or assets/ beside the program.
  static std::filesystem::path ResourcesPath();

  // Text of the built-in resource with this name: the file itself, or the
  // name with ".json" or ".txt" added. Empty when there is none.
  static std::optional<std::string> ReadResourceText(const std::string& name);

  static std::optional<std::string> ReadText(const std::filesystem::path& path);
  // Writes to a temporary file beside the target, flushes it and renames it
  // into place, so a reader sees the old file or the new one, never half.
  // Returns false (and leaves the old file) on any failure.
  static bool WriteTextAtomic(const std::filesystem::path& path, const std::string& text,
                              std::string* error = nullptr);
};

}  // namespace engine
