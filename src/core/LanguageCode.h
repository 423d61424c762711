#pragma once

#include <string>

// The two-letter language code the back end files mail and logs under: the
// device's language when the game speaks it ("ko", "ja"), otherwise "en".
class LanguageCode {
 public:
  static std::string OfDevice();
};
