/*
 * Converts the reply to and from JSON: the envelope fields inherited from ReceivedData go through
 * SheetReplies, createdFolderId is handled here.
 */
#include "CopyExampleResult.h"

#include "SheetReplies.h"

namespace Tabrel::QX {

nlohmann::ordered_json CopyExampleResult::ToJson() const {
  nlohmann::ordered_json json = sheets::SheetReplies::EnvelopeToJson(*this);
  json["createdFolderId"] = createdFolderId;
  return json;
}

CopyExampleResult CopyExampleResult::FromJson(const nlohmann::ordered_json& json) {
  CopyExampleResult result;
  // Assigns the base part only; createdFolderId is filled next.
  static_cast<ReceivedData&>(result) = sheets::SheetReplies::Envelope(json);
  sheets::SheetReplies::Take(json, "createdFolderId", result.createdFolderId);
  return result;
}

}  // namespace Tabrel::QX
