#pragma once

#include <string>

#include "data/QXSettingObject.h"

namespace Tabrel::QX {

// The tooling's settings, read from QXSettingObject when first asked and
// then held in memory; writes change only the copy in memory.
class QXSetting {
 public:
  static std::string ScriptURL();
  static void SetScriptURL(const std::string& value);
  static std::string ScriptPassword();
  static void SetScriptPassword(const std::string& value);
  static std::string GoogleFolderID();
  static void SetGoogleFolderID(const std::string& value);
  static bool SavePathSyncToggle();
  static void SetSavePathSyncToggle(bool value);
  // Drops the copy in memory; the next read loads the settings again.
  static void Reset();
};

}  // namespace Tabrel::QX
