/*
 * Turns the text of a reply into a SheetOutcome and passes what was read to the caller's callback.
 * The methods parse the text with SheetReplies, translate the envelope's result through
 * FromEnvelope and run the callback inside Call, which keeps its exceptions from leaving. No state
 * is kept between calls, and pointers given to a callback are good only while it runs, as they
 * point at locals or at the caller's text.
 */
#include "ReplySteps.h"

#include "CopyExampleResult.h"
#include "SheetReplies.h"

namespace sheets {

namespace {

using Kind = SheetOutcome::Kind;
using Tabrel::QX::ReceivedData;
using Tabrel::QX::ReceivedResult;

// The outcome a read envelope stands for.
SheetOutcome FromEnvelope(const ReceivedData& envelope, const std::string& instruction) {
  // Auth and Error are the two failures; any other result counts as Done, with an empty message.
  if (envelope.result == ReceivedResult::Auth)
    return {Kind::Auth, instruction + ": the sheet service refused the password"};
  if (envelope.result == ReceivedResult::Error)
    return {Kind::Error, instruction + ": the sheet service could not carry it out"};
  return {Kind::Done, ""};
}

// Runs the caller's callback once; its failure becomes the outcome, unless
// the reply had failed already (a refused password stays the reason even
// when the callback then fails on the refusal).
template <class F>
SheetOutcome Call(const std::string& instruction, SheetOutcome outcome, F&& callback) {
  std::string failure;
  try {
    callback();
    return outcome;
  } catch (const std::exception& e) {
    failure = instruction + ": the callback failed: " + e.what();
  } catch (...) {
    failure = instruction + ": the callback failed";
  }
  // If a getTable callback throws "x", a Done outcome becomes Callback with "getTable: the
  // callback failed: x", while an Auth outcome is returned unchanged.
  if (!outcome.ok()) return outcome;
  return {Kind::Callback, failure};
}

// Limits how much of a reply goes into a message: 250 bytes become the first 200 and "...", while
// exactly 200 stay whole.
std::string Shortened(const std::string& text) {
  return text.size() > 200 ? text.substr(0, 200) + "..." : text;
}

}  // namespace

SheetOutcome ReplySteps::Table(const std::string* text,
                               const Tabrel::QX::IQXRequester::OnTable& done, bool blocking) {
  if (!text || text->empty()) {
    // The blocking client gets the failure without a callback; below this test, blocking no longer
    // makes a difference.
    if (blocking) return {Kind::BadReply, "Cannot Read Google Sheet!"};
    return Call("getTable", {Kind::BadReply, "getTable: the reply is empty"},
                [&] { if (done) done(nullptr, nullptr); });
  }
  std::optional<nlohmann::ordered_json> json = SheetReplies::Object(*text);
  if (!json) {
    return Call("getTable", {Kind::BadReply, "getTable: the reply is not a JSON object"},
                [&] { if (done) done(nullptr, text); });
  }
  // The envelope must be read before the next line moves json away.
  SheetOutcome outcome = FromEnvelope(SheetReplies::Envelope(*json), "getTable");
  Tabrel::QX::GetTableResult reply = Tabrel::QX::GetTableResult::FromJson(std::move(*json));
  return Call("getTable", outcome, [&] { if (done) done(&reply, text); });
}

SheetOutcome ReplySteps::Folder(const std::string* text,
                                const Tabrel::QX::IQXRequester::OnFolder& done, bool blocking) {
  if (!text || text->empty()) {
    if (blocking) return {Kind::BadReply, "Cannot Receive GoogleDrive Directory Data!"};
    return Call("getFolderInfo", {Kind::BadReply, "getFolderInfo: the reply is empty"},
                [&] { if (done) done(nullptr); });
  }
  std::optional<nlohmann::ordered_json> json = SheetReplies::Object(*text);
  if (!json) {
    return Call("getFolderInfo", {Kind::BadReply, "getFolderInfo: the reply is not a JSON object"},
                [&] { if (done) done(nullptr); });
  }
  Tabrel::QX::GetFolderInfo folder = SheetReplies::Folder(*json);
  SheetOutcome outcome = FromEnvelope(folder, "getFolderInfo");
  // The listing is handed over for a refused or failed result too, so the callback has to look at
  // the result in it.
  return Call("getFolderInfo", outcome, [&] { if (done) done(&folder); });
}

SheetOutcome ReplySteps::Write(const std::string* text, const std::function<void()>& onWrited) {
  std::optional<nlohmann::ordered_json> json;
  // A null text leaves json empty and so takes the same failure path as a text that is not an
  // object.
  if (text) json = SheetReplies::Object(*text);
  SheetOutcome outcome;
  if (!json) {
    outcome = {Kind::BadReply, "Write Failgure! =>\n\n" + (text ? Shortened(*text) : "")};
  } else {
    outcome = FromEnvelope(SheetReplies::Envelope(*json), "writeData");
    // text can be dereferenced here, since json is set only when text is not null.
    if (!outcome.ok()) outcome.message += ": " + Shortened(*text);
  }
  return Call("writeData", outcome, [&] { if (onWrited) onWrited(); });
}

SheetOutcome ReplySteps::Create(const std::string* text,
                                const Tabrel::QX::IQXRequester::OnText& done) {
  SheetOutcome outcome;
  // Only a null text is caught here; an empty one goes on to the parser. In each case the callback
  // gets text as it came, null included.
  if (!text) {
    outcome = {Kind::BadReply, "createDefaultTable: the reply is empty"};
  } else if (std::optional<nlohmann::ordered_json> json = SheetReplies::Object(*text)) {
    outcome = FromEnvelope(SheetReplies::Envelope(*json), "createDefaultTable");
  } else {
    outcome = {Kind::BadReply, "createDefaultTable: the reply is not a JSON object"};
  }
  return Call("createDefaultTable", outcome, [&] { if (done) done(text); });
}

SheetOutcome ReplySteps::Copy(const std::string* text,
                              const Tabrel::QX::IQXRequester::OnText& done) {
  std::optional<nlohmann::ordered_json> json;
  if (text) json = SheetReplies::Object(*text);
  if (!json) return {Kind::BadReply, "copyExampleSheets: the reply is not a JSON object"};
  Tabrel::QX::CopyExampleResult reply = Tabrel::QX::CopyExampleResult::FromJson(*json);
  SheetOutcome outcome = FromEnvelope(reply, "copyExampleSheets");
  // Success carries a message here, unlike in the other steps, so the frame client logs the
  // result's name.
  if (outcome.ok()) outcome.message = std::string("copyExampleSheets: ") +
                                      SheetReplies::ResultName(reply.result);
  // Also called when the envelope reports Auth or Error, with whatever id the reply object then
  // holds.
  return Call("copyExampleSheets", outcome, [&] { if (done) done(&reply.createdFolderId); });
}

}  // namespace sheets
