#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/IFileReader.h"

namespace Tabrel::QX {

// The run-time reader of table-set files: a file <name>.json in the
// persistent data folder's "QXS/QXS.Data/" overrides, whole table set at a
// time, the built-in resource "QXS.Data/" + name.
class QuadraFileReader : public IFileReader {
 public:
  // A table set's text as read, before anything is logged.
  struct Found {
    std::optional<std::string> text;
    std::string origin;
    // The text is an override from the data folder, which a read logs.
    bool fromDataFolder = false;
  };

  std::optional<std::string> ReadData(const std::string& name, std::string* origin) override;
  std::optional<std::string> RuntimeAssetLoad(const std::string& name, std::string* origin);
  // Only the built-in resource.
  std::optional<std::string> EditorAssetLoad(const std::string& name) const;

  // The folder of overrides, made when missing. The settings are read here,
  // so a load of many table sets asks once and hands it to Find.
  static std::filesystem::path OverrideFolder();
  // Reads the table set from the override folder or the resources. Logs
  // nothing and changes nothing, so several threads may read at once.
  Found Find(const std::filesystem::path& overrideFolder, const std::string& name) const;
  // Logs where an override came from, as a read does.
  static void Announce(const Found& found);
};

}  // namespace Tabrel::QX
