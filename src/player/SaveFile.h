#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "player/UserInfo.h"

// The file of one save slot on disk. A write keeps the file it replaces as
// the backup (file + ".bak") and puts the new text in place atomically
// (temporary file, flushed, renamed), so at every moment the slot holds a
// whole good file. A file that cannot be read is moved aside, never deleted.
class SaveFile {
 public:
  struct Loaded {
    bool exists = false;             // there was a file to read
    std::optional<UserInfo> record;  // empty when missing or unreadable
    std::string error;               // why it could not be read
  };

  static std::filesystem::path BackupPath(const std::filesystem::path& file);
  static bool Write(const std::filesystem::path& file, const std::string& text,
                    std::string* error = nullptr);
  static Loaded Load(const std::filesystem::path& file);
  // Moves the file to a new name beside it ("<name>.unreadable-<UTC time>"),
  // returning that name; empty when the move failed.
  static std::filesystem::path SetAside(const std::filesystem::path& file);
  // Deletes the file and its backup.
  static void Remove(const std::filesystem::path& file);
};
