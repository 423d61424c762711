#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SheetOutcome.h"
#include "SheetRequest.h"
#include "data/IQXRequester.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Tabrel::QX {

// The frame-stepped sheet client, a scene component: each request goes out
// on a worker thread and a routine of the component waits for it frame by
// frame, up to 60 s of frame time, then runs the reply step on the main
// thread. One guarded request (every instruction but copyExampleSheets) is
// outstanding at a time; another is dropped with "already requested! wait
// response!". The address and password are read from the settings for each
// request, and nothing is sent without an address or with an empty or
// placeholder password. Failures go to the debug log without the address.
class QuadraWebRequest : public engine::Component, public IQXRequester {
 public:
  static constexpr double kTimeoutSeconds = 60;

  // The component in the loaded scenes, made on an object "QuadraWebRequest"
  // when there is none.
  static QuadraWebRequest* Instance();

  // Set while a guarded request is outstanding; only that request clears it.
  bool reqProcessing = false;
  // How the latest finished (or refused) request ended, and how many have.
  sheets::SheetOutcome last;
  size_t finishedCount = 0;
  // Requests sent and not yet finished.
  size_t pendingCount() const;

  std::string baseURL() const;

  void SearchGoogleDriveDirectory(const std::string& folderID, OnFolder callback) override;
  void ReadGoogleSpreadSheet(const std::string& sheetID, OnTable callback) override;
  void WriteObject(const std::string& spreadSheetID, const std::string& sheetID,
                   const std::string& key, const std::vector<std::string>& value,
                   std::function<void()> onWrited) override;
  void CreateDefaultTable(const std::string& folderID, const std::string& fileName,
                          OnText callback) override;
  void CopyExamples(const std::string& folderID, OnText callback) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Pending;
  using Step = std::function<sheets::SheetOutcome(const std::string* body)>;

  // False (logged) when a guarded request is outstanding.
  bool Guard();
  // Sends the request unless the settings refuse it; step reads the reply.
  void Send(sheets::SheetRequest request, bool guarded, Step step);
  engine::Routine IERequest(std::shared_ptr<Pending> pending);
  void Finish(const sheets::SheetOutcome& outcome);

  std::vector<std::weak_ptr<Pending>> inFlight_;
  static inline engine::Handle<QuadraWebRequest> instance_;
};

}  // namespace Tabrel::QX
