#pragma once

#include <string>
#include <utility>

namespace Tabrel::QX {

// The three places table generation deals with: where table-set files are
// written, where they are read from, and where row-class sources are
// written. A record for tools that hand them around; generate takes them
// from its command line (--out, --code) and the game's loader from
// QXSettingObject.
struct GenerateSetting {
  GenerateSetting(std::string jsonSavePath, std::string jsonLoadPath, std::string csSavePath)
      : jsonSavePath(std::move(jsonSavePath)),
        jsonLoadPath(std::move(jsonLoadPath)),
        csSavePath(std::move(csSavePath)) {}

  std::string jsonSavePath;
  std::string jsonLoadPath;
  std::string csSavePath;
};

}  // namespace Tabrel::QX
