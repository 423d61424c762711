#pragma once

#include "data/IFileReader.h"

namespace Tabrel::QX {

// The run-time reader of table-set files: a file <name>.json in the
// persistent data folder's "QXS/QXS.Data/" overrides, whole table set at a
// time, the built-in resource "QXS.Data/" + name.
class QuadraFileReader : public IFileReader {
 public:
  std::optional<std::string> ReadData(const std::string& name, std::string* origin) override;
  std::optional<std::string> RuntimeAssetLoad(const std::string& name, std::string* origin);
  // Only the built-in resource.
  std::optional<std::string> EditorAssetLoad(const std::string& name);
};

}  // namespace Tabrel::QX
