/*
 * Builds requests as plain values and sends nothing itself. The GET makers share one helper that
 * puts password, instruction and id into the query; the POST makers share another that leaves the
 * address as it is and carries the sender's JSON as the body. Refusal is a separate check that the
 * makers don't call, so a caller has to ask it before sending.
 */
#include "SheetRequest.h"

#include "data/QXSettingObject.h"

namespace sheets {

namespace {

// instruction and idName go into the query unescaped, so they must be plain words like the
// literals passed below; password and id may hold any bytes.
SheetRequest Get(const std::string& base, const std::string& password,
                 const std::string& instruction, const char* idName, const std::string& id) {
  SheetRequest request;
  request.instruction = instruction;
  // An address that already holds a query gets the parameters after it.
  char start = base.find('?') == std::string::npos ? '?' : '&';
  // A base ending in "exec" continues with "?password=", one ending in "exec?v=1" with
  // "&password=".
  request.url = base + start + "password=" + SheetRequest::Escape(password) +
                "&instruction=" + instruction + "&" + idName + "=" + SheetRequest::Escape(id);
  return request;
}

SheetRequest Post(const std::string& base, const std::string& instruction,
                  const nlohmann::ordered_json& body) {
  SheetRequest request;
  request.instruction = instruction;
  request.post = true;
  request.url = base;
  request.body = body.dump();
  return request;
}

}  // namespace

SheetRequest SheetRequest::GetTable(const std::string& base, const std::string& password,
                                    const std::string& workbookID) {
  return Get(base, password, "getTable", "sheetID", workbookID);
}

SheetRequest SheetRequest::GetFolderInfo(const std::string& base, const std::string& password,
                                         const std::string& folderID) {
  return Get(base, password, "getFolderInfo", "folderID", folderID);
}

SheetRequest SheetRequest::CopyExamples(const std::string& base, const std::string& password,
                                        const std::string& folderID) {
  return Get(base, password, "copyExampleSheets", "folderID", folderID);
}

SheetRequest SheetRequest::WriteData(const std::string& base,
                                     const Tabrel::QX::WriteDataSender& sender) {
  return Post(base, sender.instruction, sender.ToJson());
}

SheetRequest SheetRequest::CreateDefaultTable(const std::string& base,
                                              const Tabrel::QX::CreateDefaultTableSender& sender) {
  return Post(base, sender.instruction, sender.ToJson());
}

std::string SheetRequest::Escape(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Reading bytes as unsigned keeps c >> 4 within 0 to 15; a negative char would index outside
  // hex.
  for (unsigned char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      // Each byte is encoded alone: a space (0x20) becomes "%20", and a two-byte UTF-8 letter such
      // as C3 A9 becomes "%C3%A9".
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// The checks run in order and the first failure is the one returned, so a missing address hides a
// missing password.
std::optional<std::string> SheetRequest::Refusal(const std::string& base,
                                                 const std::string& password) {
  if (base.empty()) {
    return "the sheet service's address is not set (--url, or \"ScriptURL\" in the local "
           "settings file QXS/QXSetting.json)";
  }
  if (base.rfind("http://", 0) != 0 && base.rfind("https://", 0) != 0) {
    return "the sheet service's address must start with http:// or https://";
  }
  // A default-constructed settings object supplies the placeholder, so the comparison follows a
  // change of that default.
  if (password.empty() || password == Tabrel::QX::QXSettingObject().ScriptPassword) {
    return std::string("the sheet password is ") + (password.empty() ? "empty" : "the placeholder") +
           "; set " + Tabrel::QX::QXSettingObject::kPasswordVariable +
           " or \"ScriptPassword\" in the local settings file QXS/QXSetting.json";
  }
  return std::nullopt;
}

}  // namespace sheets
