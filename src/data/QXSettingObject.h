#pragma once

#include <string>

namespace Tabrel::QX {

// The settings of the table package. The game itself needs only
// RuntimeDataPath; the rest serve the spreadsheet tooling. Non-secret values
// may come from the built-in resource "QXSettingObject" (JSON with these
// field names); the tooling's values (script address and password, folder
// id, sync toggle) from the local file "QXS/QXSetting.json" in the
// persistent data folder, never from the resource, which ships; the password
// also from the environment variable KINGDOMS_SHEETS_PASSWORD, which wins.
// The password is never logged.
struct QXSettingObject {
  static constexpr const char* kPasswordVariable = "KINGDOMS_SHEETS_PASSWORD";
  static constexpr const char* kLocalFile = "QXS/QXSetting.json";

  std::string ScriptURL;
  std::string ScriptPassword = "quorbix";
  std::string GoogleFolderID;
  bool SavePathSyncToggle = false;
  std::string CSPath = "Assets/QXS/Scripts/QXS.Struct";
  std::string DataPath = "Assets/QXS/Resources/QXS.Data";
  // Below the persistent data folder; searched first for table-set files.
  std::string RuntimeDataPath = "QXS/QXS.Data/";

  // Defaults, then the resource, the local file and the environment.
  static QXSettingObject Load();
  // Defaults and the resource only: all the game's run time needs.
  static QXSettingObject LoadAsset();
};

}  // namespace Tabrel::QX
