/*
 * Sends sheet requests on worker threads and brings each reply back to a routine of the component,
 * where the caller's callback runs. The guarded methods pass Guard, build a SheetRequest and give
 * Send a step that will read the reply. Send starts the worker and the routine IERequest, and
 * Finish records and logs how it ended. Worker and routine share one Pending: the worker fills in
 * the outcome and then sets done, and the routine must see done set before it reads the outcome.
 */
#include "QuadraWebRequest.h"

#include <atomic>

#include "HttpCall.h"
#include "ReplySteps.h"
#include "WorkerThreads.h"
#include "data/QXSetting.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Tabrel::QX {

using sheets::SheetOutcome;
using sheets::SheetRequest;

// Held by both the worker's completion lambda and the routine, so a reply that arrives after the
// routine gave up still has a place to be written.
struct QuadraWebRequest::Pending {
  std::shared_ptr<sheets::HttpCall> call;
  bool guarded = false;
  Step step;
  std::atomic<bool> done{false};
  sheets::HttpCall::Outcome outcome;  // written by the worker before done
};

QuadraWebRequest* QuadraWebRequest::Instance() {
  if (QuadraWebRequest* live = instance_.get()) return live;
  engine::GameObject* object = engine::GameObject::Create("QuadraWebRequest");
  QuadraWebRequest* component = object->AddComponent<QuadraWebRequest>();
  instance_ = component;
  return component;
}

// With no client registered the component stays, but it does not register itself: Instance sets
// the handle after AddComponent returns.
void QuadraWebRequest::Awake() {
  // A second client made beside the registered one goes again at once.
  QuadraWebRequest* registered = instance_.get();
  if (registered && registered != this) engine::GameObject::Destroy(gameObject());
}

void QuadraWebRequest::OnDestroy() {
  // lock() keeps the Pending alive for the length of the Cancel call, even if its other holders
  // let go meanwhile.
  for (const std::weak_ptr<Pending>& weak : inFlight_)
    if (std::shared_ptr<Pending> pending = weak.lock()) pending->call->Cancel();
  inFlight_.clear();
}

// Counts entries whose Pending is still held; expired ones stay in the list until the next Send
// that passes the refusal check removes them.
size_t QuadraWebRequest::pendingCount() const {
  size_t count = 0;
  for (const std::weak_ptr<Pending>& weak : inFlight_) count += weak.expired() ? 0 : 1;
  return count;
}

std::string QuadraWebRequest::baseURL() const {
  return QXSetting::ScriptURL();
}

bool QuadraWebRequest::Guard() {
  if (!reqProcessing) return true;
  engine::Log::Info("already requested! wait response!");
  return false;
}

void QuadraWebRequest::Finish(const SheetOutcome& outcome) {
  last = outcome;
  ++finishedCount;
  if (!outcome.ok()) {
    engine::Log::Error(outcome.message);
  } else if (!outcome.message.empty()) {
    engine::Log::Info(outcome.message);
  }
}

void QuadraWebRequest::Send(SheetRequest request, bool guarded, Step step) {
  // The refusal comes before reqProcessing is set, so a refused request cannot leave the client
  // busy. The step is dropped unrun, so the caller's callback is not called.
  if (std::optional<std::string> refusal =
          SheetRequest::Refusal(baseURL(), QXSetting::ScriptPassword())) {
    Finish({SheetOutcome::Kind::Refused, request.instruction + ": not sent: " + *refusal});
    return;
  }
  if (guarded) reqProcessing = true;
  auto pending = std::make_shared<Pending>();
  // 60 * 1000 gives 60000 ms, the same limit that the routine measures in frame time.
  pending->call = std::make_shared<sheets::HttpCall>(
      std::move(request), std::chrono::milliseconds(static_cast<int>(kTimeoutSeconds * 1000)));
  pending->guarded = guarded;
  pending->step = std::move(step);
  std::erase_if(inFlight_, [](const std::weak_ptr<Pending>& weak) { return weak.expired(); });
  inFlight_.push_back(pending);
  sheets::WorkerThreads::Start(pending->call,
                               [pending](sheets::HttpCall::Outcome&& outcome) {
                                 // The order matters: the release store publishes the outcome
                                 // written before it, and the routine's acquire load then sees it
                                 // whole.
                                 pending->outcome = std::move(outcome);
                                 pending->done.store(true, std::memory_order_release);
                               });
  StartRoutine(IERequest(pending));
}

// The by-value shared_ptr lives in the coroutine frame across the wait, which keeps the
// predicate's raw pointer valid.
engine::Routine QuadraWebRequest::IERequest(std::shared_ptr<Pending> pending) {
  double start = engine::Time::unscaledTimeAsDouble();
  Pending* raw = pending.get();
  engine::WaitUntil answered([raw, start] {
    return raw->done.load(std::memory_order_acquire) ||
           engine::Time::unscaledTimeAsDouble() - start >= kTimeoutSeconds;
  });
  co_await answered;
  // Cleared before the step runs, so a callback can start the next guarded request itself.
  if (pending->guarded) reqProcessing = false;
  const std::string& instruction = pending->call->request().instruction;
  // Tests done again instead of the time, so a reply that is in when the limit runs out is still
  // used.
  if (!pending->done.load(std::memory_order_acquire)) {
    pending->call->Cancel();
    Finish({SheetOutcome::Kind::Transport, instruction + ": no reply within 60 s"});
    co_return;
  }
  sheets::HttpCall::Outcome& outcome = pending->outcome;
  if (!outcome.answered) {
    Finish({SheetOutcome::Kind::Transport, instruction + ": " + outcome.error});
    co_return;
  }
  if (outcome.status != 200) {
    Finish({SheetOutcome::Kind::Status, instruction + ": HTTP " + std::to_string(outcome.status) +
                                            " " + sheets::HttpCall::StatusName(outcome.status)});
    co_return;
  }
  // The body pointer is never null here; an empty body reaches the step as an empty string.
  Finish(pending->step(&outcome.body));
}

// The step copies the callback because it runs in a later frame, after this call has returned.
void QuadraWebRequest::SearchGoogleDriveDirectory(const std::string& folderID, OnFolder callback) {
  if (!Guard()) return;
  Send(SheetRequest::GetFolderInfo(baseURL(), QXSetting::ScriptPassword(), folderID), true,
       [callback](const std::string* body) {
         return sheets::ReplySteps::Folder(body, callback, false);
       });
}

void QuadraWebRequest::ReadGoogleSpreadSheet(const std::string& sheetID, OnTable callback) {
  if (!Guard()) return;
  Send(SheetRequest::GetTable(baseURL(), QXSetting::ScriptPassword(), sheetID), true,
       [callback](const std::string* body) {
         return sheets::ReplySteps::Table(body, callback, false);
       });
}

void QuadraWebRequest::WriteObject(const std::string& spreadSheetID, const std::string& sheetID,
                                   const std::string& key, const std::vector<std::string>& value,
                                   std::function<void()> onWrited) {
  if (!Guard()) return;
  WriteDataSender sender(spreadSheetID, sheetID, key, value);
  Send(SheetRequest::WriteData(baseURL(), sender), true,
       [onWrited](const std::string* body) { return sheets::ReplySteps::Write(body, onWrited); });
}

void QuadraWebRequest::CreateDefaultTable(const std::string& folderID, const std::string& fileName,
                                          OnText callback) {
  if (!Guard()) return;
  CreateDefaultTableSender sender(folderID, fileName);
  Send(SheetRequest::CreateDefaultTable(baseURL(), sender), true,
       [callback](const std::string* body) { return sheets::ReplySteps::Create(body, callback); });
}

void QuadraWebRequest::CopyExamples(const std::string& folderID, OnText callback) {
  // Not guarded: it neither waits for nor holds the busy flag.
  Send(SheetRequest::CopyExamples(baseURL(), QXSetting::ScriptPassword(), folderID), false,
       [callback](const std::string* body) { return sheets::ReplySteps::Copy(body, callback); });
}

}  // namespace Tabrel::QX
