#pragma once

#include <string>

// The localised texts the services show (toasts, the chat's local lines),
// read from the string table in the player's language: the preference
// "UserLanguage", else the device's language. The table is loaded on first
// use when it is not loaded yet.
class ServiceTexts {
 public:
  // The empty text (with an error logged) for an id without a row.
  static std::string Get(int textIdx);
};
