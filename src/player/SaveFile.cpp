/*
 * Writes, loads, sets aside and deletes a save file together with its .bak copy. Write keeps the
 * present file as the backup before the new text replaces it, Load tells a missing file from one
 * that cannot be read or parsed, and SetAside renames a file out of the way under a time-stamped
 * name.
 */
#include "player/SaveFile.h"

#include <system_error>

#include "core/DateTime.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

// Replaces the backup with the current file, without ever leaving the slot
// without its file: link (or copy) it to a temporary name, then rename.
void KeepBackup(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  fs::path backup = SaveFile::BackupPath(file);
  fs::path temp = backup;
  temp += ".tmp";
  fs::remove(temp, ec);
  // A link shares the file's data, so the write that follows must put a new file in place, not
  // rewrite this one.
  fs::create_hard_link(file, temp, ec);
  if (ec) {
    ec.clear();
    fs::copy_file(file, temp, fs::copy_options::overwrite_existing, ec);
  }
  // A failed backup only warns; Write goes on to save all the same.
  if (!ec) fs::rename(temp, backup, ec);
  if (ec) engine::Log::Warning("save backup of " + file.string() + " not kept: " + ec.message());
}

}  // namespace

fs::path SaveFile::BackupPath(const fs::path& file) {
  fs::path backup = file;
  backup += ".bak";
  return backup;
}

bool SaveFile::Write(const fs::path& file, const std::string& text, std::string* error) {
  KeepBackup(file);
  return engine::Files::WriteTextAtomic(file, text, error);
}

SaveFile::Loaded SaveFile::Load(const fs::path& file) {
  Loaded loaded;
  std::error_code ec;
  if (!fs::exists(file, ec)) return loaded;
  // Set before reading, so a failed read or parse still shows that a file was there.
  loaded.exists = true;
  std::optional<std::string> text = engine::Files::ReadText(file);
  if (!text) {
    loaded.error = "cannot read " + file.string();
    return loaded;
  }
  try {
    loaded.record = UserInfo::FromJsonText(*text);
  } catch (const RecordFormatError& e) {
    loaded.error = e.what();
  }
  return loaded;
}

fs::path SaveFile::SetAside(const fs::path& file) {
  std::string stamp = DateTime::UtcNow().ToIsoString();
  std::string compact;
  // Drops dashes and colons and turns the dot into an underscore: 10:20:30.5 becomes 102030_5.
  for (char c : stamp)
    if (c != '-' && c != ':') compact += c == '.' ? '_' : c;
  std::error_code ec;
  // A taken name gets -1 to -99 added in turn; an empty path means that all were taken or the
  // rename failed.
  for (int n = 0; n < 100; ++n) {
    fs::path target = file;
    target += ".unreadable-" + compact + (n > 0 ? "-" + std::to_string(n) : "");
    if (fs::exists(target, ec)) continue;
    fs::rename(file, target, ec);
    if (ec) {
      engine::Log::Error("cannot set aside " + file.string() + ": " + ec.message());
      return {};
    }
    return target;
  }
  return {};
}

// Files set aside earlier stay, and failed deletions are ignored.
void SaveFile::Remove(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
  fs::remove(BackupPath(file), ec);
}
