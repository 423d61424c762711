#pragma once

#include <string>

// The outbound addresses the game opens: the game's store page, the support
// e-mail address, the terms and privacy-policy pages and the player forum.
// Each is a setting of the environment (KINGDOMS_STORE_URL,
// KINGDOMS_SUPPORT_EMAIL, KINGDOMS_TERMS_URL, KINGDOMS_PRIVACY_URL,
// KINGDOMS_FORUM_URL) with a default of our own.
class AddressSettings {
 public:
  static std::string storePage();
  static std::string supportEmail();
  static std::string termsPage();
  static std::string privacyPage();
  static std::string gachaProbabilityPage();
  static std::string forumPage();
};
