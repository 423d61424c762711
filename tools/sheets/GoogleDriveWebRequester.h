#pragma once

#include <chrono>
#include <functional>
#include <iostream>
#include <string>

#include "SheetOutcome.h"
#include "SheetRequest.h"
#include "data/IQXRequester.h"

namespace Tabrel::QX {

// The blocking sheet client: each request holds the calling thread until the
// reply is in (or the time-out, 7.5 s unless set), then runs the reply step
// and the caller's callback on that thread. It serves tools that run outside
// the frame loop. Whoever uses it fills baseURL and password; it refuses to
// send without an address or with an empty or placeholder password. Failures
// go to out (standard output unless set) and into last; the address, which
// holds the password, is never written.
class GoogleDriveWebRequester : public IQXRequester {
 public:
  static GoogleDriveWebRequester& Instance();

  std::string baseURL;
  std::string password;
  std::chrono::milliseconds timeout{7500};
  std::ostream* out = &std::cout;
  // How the latest request ended.
  sheets::SheetOutcome last;

  // One GET or POST; callback gets the body of a 200 reply, or null once for
  // any other status. Nothing for a request that got no reply.
  void Get(const std::string& url, const std::function<void(const std::string*)>& callback);
  void Post(const std::string& json, const std::function<void(const std::string*)>& callback);

  void SearchGoogleDriveDirectory(const std::string& folderID, OnFolder callback) override;
  void ReadGoogleSpreadSheet(const std::string& sheetID, OnTable callback) override;
  void WriteObject(const std::string& spreadSheetID, const std::string& sheetID,
                   const std::string& key, const std::vector<std::string>& value,
                   std::function<void()> onWrited) override;
  void CreateDefaultTable(const std::string& folderID, const std::string& fileName,
                          OnText callback) override;
  void CopyExamples(const std::string& folderID, OnText callback) override;

 private:
  // Sends the request; the body of a 200 reply, or empty (last and out say why).
  std::optional<std::string> Exchange(const sheets::SheetRequest& request);
  void Report(const sheets::SheetOutcome& outcome);
};

}  // namespace Tabrel::QX
