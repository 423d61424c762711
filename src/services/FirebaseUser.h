#pragma once

#include <string>

// The signed-in back-end user as the client knows it. The local back end
// keeps no e-mail address, so `email` stays empty.
struct FirebaseUser {
  std::string userId;
  bool isAnonymous = true;
  std::string displayName;
  std::string email;
};
