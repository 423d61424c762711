/*
 * Converts between reply JSON and the reply structs. Reading goes through Take, which leaves a
 * field alone when its key is missing or has another type, so a partial reply still yields a
 * filled struct. The folder conversions build on the envelope ones in both directions.
 */
#include "SheetReplies.h"

namespace sheets {

using nlohmann::ordered_json;
using Tabrel::QX::ReceivedResult;

std::optional<ordered_json> SheetReplies::Object(const std::string& text) {
  // The false argument makes parse return a discarded value instead of throwing; that is not an
  // object, so bad text and a valid array both end as nullopt.
  ordered_json json = ordered_json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  return json;
}

Tabrel::QX::ReceivedData SheetReplies::Envelope(const ordered_json& json) {
  Tabrel::QX::ReceivedData data;
  Take(json, "instruction", data.instruction);
  // -1 lies outside the known range 0 to 2, so a missing or mistyped result ends as Error, as does
  // a 3.
  int result = -1;
  Take(json, "result", result);
  // A reply without a known result has not said it succeeded.
  data.result = result >= 0 && result <= 2 ? static_cast<ReceivedResult>(result)
                                           : ReceivedResult::Error;
  return data;
}

ordered_json SheetReplies::EnvelopeToJson(const Tabrel::QX::ReceivedData& data) {
  ordered_json json;
  json["instruction"] = data.instruction;
  json["result"] = static_cast<int>(data.result);
  return json;
}

Tabrel::QX::GetFolderInfo SheetReplies::Folder(const ordered_json& json) {
  Tabrel::QX::GetFolderInfo folder;
  // Assigning through the base reference fills just the inherited envelope part.
  static_cast<Tabrel::QX::ReceivedData&>(folder) = Envelope(json);
  Take(json, "fileID", folder.fileID);
  Take(json, "fileName", folder.fileName);
  Take(json, "fileType", folder.fileType);
  Take(json, "url", folder.url);
  return folder;
}

ordered_json SheetReplies::FolderToJson(const Tabrel::QX::GetFolderInfo& folder) {
  ordered_json json = EnvelopeToJson(folder);
  json["fileID"] = folder.fileID;
  json["fileName"] = folder.fileName;
  json["fileType"] = folder.fileType;
  json["url"] = folder.url;
  return json;
}

const char* SheetReplies::ResultName(ReceivedResult result) {
  switch (result) {
    case ReceivedResult::Success:
      return "Success";
    case ReceivedResult::Error:
      return "Error";
    case ReceivedResult::Auth:
      return "Auth";
  }
  return "Error";
}

}  // namespace sheets
