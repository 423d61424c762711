#pragma once

#include <string>

// The outbound addresses the game opens: the game's store page, the support
// e-mail address, and the terms and privacy-policy pages. Each is a setting
// of the environment (KINGDOMS_STORE_URL, KINGDOMS_SUPPORT_EMAIL,
// KINGDOMS_TERMS_URL, KINGDOMS_PRIVACY_URL) with a default of our own.
class AddressSettings {
 public:
  static std::string storePage();
  static std::string supportEmail();
  static std::string termsPage();
  static std::string privacyPage();
  static std::string gachaProbabilityPage();
};
