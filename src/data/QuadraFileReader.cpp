/*
 * Finds the text of a table set, first in the override folder and then among the built-in
 * resources. A read runs in three steps, OverrideFolder, Find and Announce, kept apart so that
 * only the last one logs an override.
 */
#include "data/QuadraFileReader.h"

#include "data/QXSettingObject.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Tabrel::QX {

std::optional<std::string> QuadraFileReader::ReadData(const std::string& name,
                                                      std::string* origin) {
  return RuntimeAssetLoad(name, origin);
}

std::optional<std::string> QuadraFileReader::RuntimeAssetLoad(const std::string& name,
                                                              std::string* origin) {
  Found found = Find(OverrideFolder(), name);
  // Must come before the move below, which takes the origin that the log line needs.
  Announce(found);
  if (origin) *origin = std::move(found.origin);
  return std::move(found.text);
}

std::optional<std::string> QuadraFileReader::EditorAssetLoad(const std::string& name) const {
  return engine::Files::ReadResourceText("QXS.Data/" + name);
}

std::filesystem::path QuadraFileReader::OverrideFolder() {
  std::filesystem::path folder =
      engine::Files::PersistentDataPath() / QXSettingObject::LoadAsset().RuntimeDataPath;
  // A folder we cannot create just has no overrides.
  std::error_code ec;
  // The error_code overload reports a failure through ec instead of throwing; the path is returned
  // either way.
  std::filesystem::create_directories(folder, ec);
  return folder;
}

QuadraFileReader::Found QuadraFileReader::Find(const std::filesystem::path& overrideFolder,
                                               const std::string& name) const {
  Found found;
  std::filesystem::path file = overrideFolder / (name + ".json");
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) {
    // A file that exists but yields no text is no failure: control drops to the resource, and
    // fromDataFolder stays false.
    found.text = engine::Files::ReadText(file);
    if (found.text) {
      found.origin = file.string();
      found.fromDataFolder = true;
      return found;
    }
  }
  // Set even when the resource is missing too, so messages can still name the file.
  found.origin = name + ".json";
  found.text = EditorAssetLoad(name);
  return found;
}

void QuadraFileReader::Announce(const Found& found) {
  if (found.fromDataFolder) engine::Log::Info("load from " + found.origin);
}

}  // namespace Tabrel::QX
