#pragma once

#include "data/IFIleWriter.h"

namespace Tabrel::QX {

// The game's file writer for table generation. The game writes neither
// sources nor table-set files (the sheet tooling's FileWriter does), so a
// generation run inside the game leaves every file as it was.
class QuadraFileWriter : public IFIleWriter {
 public:
  // Logs that code generation belongs to the sheet tooling; writes nothing.
  void WriteCS(const std::string& writePath, const std::string& content) override;
  // Writes nothing.
  void WriteData(const std::string& writePath, const std::string& content) override;
};

}  // namespace Tabrel::QX
