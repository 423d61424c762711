/*
 * Adds writeResult to the envelope's JSON as a number, so Update is written as 1.
 */
#include "WriteObjectResult.h"

#include "SheetReplies.h"

namespace Tabrel::QX {

nlohmann::ordered_json WriteObjectResult::ToJson() const {
  nlohmann::ordered_json json = sheets::SheetReplies::EnvelopeToJson(*this);
  json["writeResult"] = static_cast<int>(writeResult);
  return json;
}

}  // namespace Tabrel::QX
