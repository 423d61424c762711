/*
 * Keeps on/off switches as integers in the local preferences; a missing key reads as off, and Set
 * saves at once.
 */
#include "battle/rules/naval/NavalSettings.h"

#include <cstdlib>

#include "engine/Preferences.h"

bool NavalSettings::IsOn(const std::string& key) {
  return engine::Preferences::GetInt(key, 0) != 0;
}

void NavalSettings::Set(const std::string& key, bool on) {
  engine::Preferences::SetInt(key, on ? 1 : 0);
  engine::Preferences::Save();
}

void NavalSettings::Toggle(const std::string& key) {
  Set(key, !IsOn(key));
}
