#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/GetFolderInfo.h"
#include "data/GetTableResult.h"

namespace Tabrel::QX {

// A client of the sheet service, which reads and writes the workbooks behind
// the data tables. The sheet tooling provides the clients and installs one as
// Quadrasheet's requester; the game installs none. Callbacks get pointers
// that are valid during the call only (a receiver may move a reply's
// contents out); null stands for "nothing came".
class IQXRequester {
 public:
  using OnFolder = std::function<void(const GetFolderInfo* folder)>;
  using OnTable = std::function<void(GetTableResult* reply, const std::string* text)>;
  using OnText = std::function<void(const std::string* text)>;

  virtual ~IQXRequester() = default;

  // getFolderInfo: the files of one folder.
  virtual void SearchGoogleDriveDirectory(const std::string& folderID, OnFolder callback) = 0;
  // getTable: every sheet of the workbook with this id, parsed and as text.
  virtual void ReadGoogleSpreadSheet(const std::string& sheetID, OnTable callback) = 0;
  // writeData: one row of a sheet, its key the first cell; onWrited when the
  // write is over.
  virtual void WriteObject(const std::string& spreadSheetID, const std::string& sheetID,
                           const std::string& key, const std::vector<std::string>& value,
                           std::function<void()> onWrited) = 0;
  // createDefaultTable: a new workbook in a folder; the reply text.
  virtual void CreateDefaultTable(const std::string& folderID, const std::string& fileName,
                                  OnText callback) = 0;
  // copyExampleSheets: the example workbooks copied into a new folder inside
  // folderID; the new folder's id.
  virtual void CopyExamples(const std::string& folderID, OnText callback) = 0;
};

}  // namespace Tabrel::QX
