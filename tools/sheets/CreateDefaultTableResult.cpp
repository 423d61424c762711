/*
 * Turns the reply into JSON, the shared envelope first and then the four workbook fields in
 * declaration order.
 */
#include "CreateDefaultTableResult.h"

#include "SheetReplies.h"

namespace Tabrel::QX {

nlohmann::ordered_json CreateDefaultTableResult::ToJson() const {
  nlohmann::ordered_json json = sheets::SheetReplies::EnvelopeToJson(*this);
  json["fileID"] = fileID;
  json["fileName"] = fileName;
  json["fileType"] = fileType;
  json["url"] = url;
  return json;
}

}  // namespace Tabrel::QX
