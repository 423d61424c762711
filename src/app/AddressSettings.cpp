/*
 * Supplies the app's outside addresses, each from an environment variable with a built-in
 * fallback. Nothing is cached, so every call reads the environment again.
 */
#include "app/AddressSettings.h"

#include <cstdlib>

namespace {

// A variable set to an empty string counts as unset. The result is a copy, so it does not depend
// on the buffer that getenv returns.
std::string Setting(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  return value && *value ? value : fallback;
}

}  // namespace

std::string AddressSettings::storePage() {
  return Setting("KINGDOMS_STORE_URL", "https://kingdoms.invalid/store");
}
std::string AddressSettings::supportEmail() {
  return Setting("KINGDOMS_SUPPORT_EMAIL", "support@kingdoms.invalid");
}
std::string AddressSettings::termsPage() {
  return Setting("KINGDOMS_TERMS_URL", "https://kingdoms.invalid/terms");
}
std::string AddressSettings::privacyPage() {
  return Setting("KINGDOMS_PRIVACY_URL", "https://kingdoms.invalid/privacy");
}
std::string AddressSettings::gachaProbabilityPage() {
  return Setting("KINGDOMS_GACHA_PROBABILITY_URL", "https://kingdoms.invalid/gacha-rates");
}
std::string AddressSettings::forumPage() {
  return Setting("KINGDOMS_FORUM_URL", "https://kingdoms.invalid/forum");
}
