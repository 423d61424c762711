/*
 * Satisfies the writer interface of table generation without touching the disk: one call leaves a
 * log line, the other returns silently.
 */
#include "data/QuadraFileWriter.h"

#include "engine/Log.h"

namespace Tabrel::QX {

void QuadraFileWriter::WriteCS(const std::string& writePath, const std::string&) {
  engine::Log::Info(writePath + ": code is generated only by the sheet tooling (kingdoms-sheets "
                    "generate --code DIR)");
}

void QuadraFileWriter::WriteData(const std::string&, const std::string&) {}

}  // namespace Tabrel::QX
