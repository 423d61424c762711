#pragma once

#include <optional>
#include <string>

#include "CreateDefaultTableSender.h"
#include "WriteDataSender.h"

namespace sheets {

// One request of the sheet service's protocol, ready to send. getTable,
// getFolderInfo and copyExampleSheets are GETs whose query carries the
// password and the id, escaped; createDefaultTable and writeData POST their
// sender as JSON to the address itself. The url of a GET holds the password,
// so it is never logged or shown.
struct SheetRequest {
  std::string instruction;
  bool post = false;
  std::string url;
  std::string body;

  static SheetRequest GetTable(const std::string& base, const std::string& password,
                               const std::string& workbookID);
  static SheetRequest GetFolderInfo(const std::string& base, const std::string& password,
                                    const std::string& folderID);
  static SheetRequest CopyExamples(const std::string& base, const std::string& password,
                                   const std::string& folderID);
  static SheetRequest WriteData(const std::string& base, const Tabrel::QX::WriteDataSender& sender);
  static SheetRequest CreateDefaultTable(const std::string& base,
                                         const Tabrel::QX::CreateDefaultTableSender& sender);

  // Percent-encodes every byte but letters, digits and "-._~".
  static std::string Escape(const std::string& text);
  // Why nothing may be sent to this address with this password (no address,
  // not http or https, no password, the settings' placeholder password);
  // empty when both will do.
  static std::optional<std::string> Refusal(const std::string& base, const std::string& password);
};

}  // namespace sheets
