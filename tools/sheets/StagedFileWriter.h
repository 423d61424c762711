#pragma once

#include <string>
#include <vector>

#include "data/IFIleWriter.h"

namespace sheets {

// A file writer that only keeps what it is given, in order, until WriteTo
// hands it on. generate stages every workbook's files this way so that a
// failure in any workbook leaves every file on disk as it was.
class StagedFileWriter : public Tabrel::QX::IFIleWriter {
 public:
  struct File {
    bool data;  // a table-set file, else a source
    std::string writePath;
    std::string content;
  };

  // A file given twice keeps its place and takes the later content.
  void WriteCS(const std::string& writePath, const std::string& content) override;
  void WriteData(const std::string& writePath, const std::string& content) override;

  // Hands every kept file to writer, in the order first given.
  void WriteTo(Tabrel::QX::IFIleWriter& writer) const;
  const std::vector<File>& files() const { return files_; }

 private:
  void Keep(bool data, const std::string& writePath, const std::string& content);

  std::vector<File> files_;
};

}  // namespace sheets
