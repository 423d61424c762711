#pragma once

#include <optional>
#include <string>

namespace engine {

// Finds font files through fontconfig: Noto Sans CJK (its Korean face
// first), which covers Korean, Japanese, Chinese and Latin text; failing
// that, whatever font fontconfig offers.
class FontLocator {
 public:
  struct Match {
    std::string path;
    int index = 0;  // face within a collection file (.ttc)
    std::string family;
  };

  static std::optional<Match> Find(bool bold);
};

}  // namespace engine
