/*
 * Builds the tooling's settings in layers, each overriding the one before: built-in defaults, the
 * bundled asset, the local file in the persistent data folder, then an environment variable for
 * the password. Missing keys and values of the wrong type leave the earlier layer's value
 * standing.
 */
#include "data/QXSettingObject.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/OutsideJson.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Tabrel::QX {
namespace {

void Take(const nlohmann::json& json, const char* key, std::string& field) {
  auto it = json.find(key);
  if (it != json.end() && it->is_string()) field = it->get<std::string>();
}

void Take(const nlohmann::json& json, const char* key, bool& field) {
  auto it = json.find(key);
  // The text "true" is not a boolean and is ignored.
  if (it != json.end() && it->is_boolean()) field = it->get<bool>();
}

// A relative folder that stays inside the persistent data folder.
bool IsSafeFolder(const std::string& path) {
  std::filesystem::path p(path);
  if (p.empty() || p.is_absolute()) return false;
  // Compares whole path components: "a/../b" is refused, while "a..b" passes.
  for (const auto& piece : p)
    if (piece == "..") return false;
  return true;
}

// The parsed object, or null (with a warning that names only the file).
nlohmann::json ParseObject(const std::optional<std::string>& text, const std::string& what) {
  // An absent source is normal and gives null without a warning.
  if (!text) return nullptr;
  nlohmann::json json = OutsideJson::Parse(*text);
  if (!json.is_object()) {
    engine::Log::Warning(what + " is not a JSON object; its settings are ignored");
    return nullptr;
  }
  return json;
}

}  // namespace

QXSettingObject QXSettingObject::LoadAsset() {
  QXSettingObject s;
  nlohmann::json asset =
      ParseObject(engine::Files::ReadResourceText("QXSettingObject"), "QXSettingObject");
  if (asset.is_object()) {
    Take(asset, "GoogleFolderID", s.GoogleFolderID);
    Take(asset, "SavePathSyncToggle", s.SavePathSyncToggle);
    Take(asset, "CSPath", s.CSPath);
    Take(asset, "DataPath", s.DataPath);
    // Read into a copy so that a refused folder leaves the default untouched.
    std::string runtime = s.RuntimeDataPath;
    Take(asset, "RuntimeDataPath", runtime);
    if (IsSafeFolder(runtime))
      s.RuntimeDataPath = runtime;
    else
      engine::Log::Warning("QXSettingObject: RuntimeDataPath must be a relative folder");
  }
  return s;
}

QXSettingObject QXSettingObject::Load() {
  QXSettingObject s = LoadAsset();
  std::filesystem::path local = engine::Files::PersistentDataPath() / kLocalFile;
  nlohmann::json config = ParseObject(engine::Files::ReadText(local), local.string());
  if (config.is_object()) {
    // The address and password are taken from this file and not from the asset, while the three
    // path settings come from the asset alone.
    Take(config, "ScriptURL", s.ScriptURL);
    Take(config, "ScriptPassword", s.ScriptPassword);
    Take(config, "GoogleFolderID", s.GoogleFolderID);
    Take(config, "SavePathSyncToggle", s.SavePathSyncToggle);
  }
  // Applied last, so it wins over the local file; a variable that is set but empty is ignored.
  if (const char* password = std::getenv(kPasswordVariable); password && *password)
    s.ScriptPassword = password;
  return s;
}

}  // namespace Tabrel::QX
