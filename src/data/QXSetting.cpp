/*
 * Keeps one copy of the settings in memory, which the getters and setters share through Current().
 */
#include "data/QXSetting.h"

#include <optional>

namespace Tabrel::QX {
namespace {

std::optional<QXSettingObject>& Held() {
  static std::optional<QXSettingObject> held;
  return held;
}

QXSettingObject& Current() {
  // Loads on first use, and again on the first use after Reset.
  if (!Held()) Held() = QXSettingObject::Load();
  return *Held();
}

}  // namespace

std::string QXSetting::ScriptURL() {
  return Current().ScriptURL;
}
void QXSetting::SetScriptURL(const std::string& value) {
  // Even a first call that sets a value loads the settings first, so the other fields hold their
  // loaded values.
  Current().ScriptURL = value;
}
std::string QXSetting::ScriptPassword() {
  return Current().ScriptPassword;
}
void QXSetting::SetScriptPassword(const std::string& value) {
  Current().ScriptPassword = value;
}
std::string QXSetting::GoogleFolderID() {
  return Current().GoogleFolderID;
}
void QXSetting::SetGoogleFolderID(const std::string& value) {
  Current().GoogleFolderID = value;
}
bool QXSetting::SavePathSyncToggle() {
  return Current().SavePathSyncToggle;
}
void QXSetting::SetSavePathSyncToggle(bool value) {
  Current().SavePathSyncToggle = value;
}
void QXSetting::Reset() {
  // Values set since the last load are lost here, as no setter writes them out.
  Held().reset();
}

}  // namespace Tabrel::QX
