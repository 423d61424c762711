/*
 * Sends requests to the sheet service and runs the caller's callback before returning. The sheet
 * methods build a SheetRequest, pass it to Exchange and give the body to a step in ReplySteps,
 * whose outcome Report stores in last and prints if it is a failure. Exchange sets last too, and
 * several methods read it to tell an HTTP error from a request that got no reply. baseURL and
 * password must be set first.
 */
#include "GoogleDriveWebRequester.h"

#include "HttpCall.h"
#include "ReplySteps.h"

namespace Tabrel::QX {

using sheets::SheetOutcome;
using sheets::SheetRequest;

// Callers share the settings and last of this one object, which no lock guards.
GoogleDriveWebRequester& GoogleDriveWebRequester::Instance() {
  static GoogleDriveWebRequester instance;
  return instance;
}

void GoogleDriveWebRequester::Report(const SheetOutcome& outcome) {
  last = outcome;
  if (!outcome.ok() && out) *out << outcome.message << "\n";
}

// An empty result means last holds Refused, Transport or Status; a body means last has been reset.
std::optional<std::string> GoogleDriveWebRequester::Exchange(const SheetRequest& request) {
  if (std::optional<std::string> refusal = SheetRequest::Refusal(baseURL, password)) {
    Report({SheetOutcome::Kind::Refused, request.instruction + ": not sent: " + *refusal});
    return std::nullopt;
  }
  sheets::HttpCall call(request, timeout);
  sheets::HttpCall::Outcome outcome = call.Run();
  if (!outcome.answered) {
    Report({SheetOutcome::Kind::Transport, request.instruction + ": " + outcome.error});
    return std::nullopt;
  }
  if (outcome.status != 200) {
    // A POST answered with 408 prints this hint in addition to the line from Report.
    if (request.post && outcome.status == 408 && out)
      *out << "Timeout - QuadraCore Initialize Failed! Try Check Setting Window.\n";
    Report({SheetOutcome::Kind::Status, request.instruction + ": HTTP " +
                                            std::to_string(outcome.status) + " " +
                                            sheets::HttpCall::StatusName(outcome.status)});
    return std::nullopt;
  }
  // Clears the outcome of an earlier request, so that a stale Status does not make Get or Post
  // call back with null.
  last = {};
  return std::move(outcome.body);
}

// Exchange checks baseURL and password even though the request goes to url, so both must be set
// for a GET too.
void GoogleDriveWebRequester::Get(const std::string& url,
                                  const std::function<void(const std::string*)>& callback) {
  SheetRequest request;
  request.instruction = "GET";
  request.url = url;
  std::optional<std::string> body = Exchange(request);
  // Status and a body exclude each other, so callback runs at most once; a refused or unanswered
  // request does not run it.
  if (last.kind == SheetOutcome::Kind::Status && callback) callback(nullptr);
  if (body && callback) callback(&*body);
}

void GoogleDriveWebRequester::Post(const std::string& json,
                                   const std::function<void(const std::string*)>& callback) {
  SheetRequest request;
  request.instruction = "POST";
  request.post = true;
  request.url = baseURL;
  request.body = json;
  std::optional<std::string> body = Exchange(request);
  if (last.kind == SheetOutcome::Kind::Status && callback) callback(nullptr);
  if (body && callback) callback(&*body);
}

void GoogleDriveWebRequester::SearchGoogleDriveDirectory(const std::string& folderID,
                                                         OnFolder callback) {
  std::optional<std::string> body = Exchange(SheetRequest::GetFolderInfo(baseURL, password, folderID));
  // A failed request does not reach callback; last and out tell of it.
  if (body) Report(sheets::ReplySteps::Folder(&*body, callback, true));
}

void GoogleDriveWebRequester::ReadGoogleSpreadSheet(const std::string& sheetID, OnTable callback) {
  std::optional<std::string> body = Exchange(SheetRequest::GetTable(baseURL, password, sheetID));
  if (body) Report(sheets::ReplySteps::Table(&*body, callback, true));
}

void GoogleDriveWebRequester::WriteObject(const std::string& spreadSheetID,
                                          const std::string& sheetID, const std::string& key,
                                          const std::vector<std::string>& value,
                                          std::function<void()> onWrited) {
  WriteDataSender sender(password, spreadSheetID, sheetID, key, value);
  std::optional<std::string> body = Exchange(SheetRequest::WriteData(baseURL, sender));
  if (body) {
    Report(sheets::ReplySteps::Write(&*body, onWrited));
  } else if (last.kind == SheetOutcome::Kind::Status) {
    // An answer that is not a success still ends the write, once.
    SheetOutcome failure = last;
    // onWrited may use this client again and overwrite last, hence the copy: unless the step ends
    // as Callback, the HTTP failure is put back.
    SheetOutcome step = sheets::ReplySteps::Write(nullptr, onWrited);
    if (step.kind == SheetOutcome::Kind::Callback) Report(step); else last = failure;
  }
}

void GoogleDriveWebRequester::CreateDefaultTable(const std::string& folderID,
                                                 const std::string& fileName, OnText callback) {
  CreateDefaultTableSender sender(password, folderID, fileName);
  std::optional<std::string> body = Exchange(SheetRequest::CreateDefaultTable(baseURL, sender));
  if (body) {
    Report(sheets::ReplySteps::Create(&*body, callback));
  } else if (last.kind == SheetOutcome::Kind::Status && callback) {
    // A request that did not succeed still hands its (missing) reply on, once.
    try {
      // No reply step runs on this path, so an exception from callback is caught and printed here,
      // without being recorded in last.
      callback(nullptr);
    } catch (const std::exception& e) {
      if (out) *out << "createDefaultTable: the callback failed: " << e.what() << "\n";
    }
  }
}

void GoogleDriveWebRequester::CopyExamples(const std::string& folderID, OnText callback) {
  std::optional<std::string> body = Exchange(SheetRequest::CopyExamples(baseURL, password, folderID));
  // Unlike in CreateDefaultTable, an HTTP error leaves callback uncalled.
  if (body) Report(sheets::ReplySteps::Copy(&*body, callback));
}

}  // namespace Tabrel::QX
