/*
 * Collects written files in memory in one list, each marked as table-set data or source, and
 * replays them to another writer.
 */
#include "StagedFileWriter.h"

namespace sheets {

void StagedFileWriter::WriteCS(const std::string& writePath, const std::string& content) {
  Keep(false, writePath, content);
}

void StagedFileWriter::WriteData(const std::string& writePath, const std::string& content) {
  Keep(true, writePath, content);
}

void StagedFileWriter::Keep(bool data, const std::string& writePath, const std::string& content) {
  for (File& file : files_) {
    // The kind is part of the identity: a source and a table-set file with the same path stay two
    // files.
    if (file.data == data && file.writePath == writePath) {
      file.content = content;
      return;
    }
  }
  files_.push_back({data, writePath, content});
}

void StagedFileWriter::WriteTo(Tabrel::QX::IFIleWriter& writer) const {
  for (const File& file : files_) {
    if (file.data) {
      writer.WriteData(file.writePath, file.content);
    } else {
      writer.WriteCS(file.writePath, file.content);
    }
  }
}

}  // namespace sheets
