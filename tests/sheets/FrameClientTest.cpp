// The frame-stepped client against the local sheet service: replies in a
// later frame, the busy flag, the time-out on the frame clock, and faults.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "QuadraWebRequest.h"
#include "SheetFixture.h"
#include "WorkbookStore.h"
#include "data/QXSetting.h"

namespace {

using sheets::SheetOutcome;
using sheets::SheetService;
using Kind = SheetOutcome::Kind;
using F = SheetService::Fault::Kind;
using Tabrel::QX::GetTableResult;
using Tabrel::QX::QuadraWebRequest;

class FrameClientTest : public sheetstest::ServiceTest, public testing::Test {
 protected:
  // Instance() gives the same object each time, so its finishedCount may already be above zero
  // when a test starts.
  QuadraWebRequest* web = QuadraWebRequest::Instance();
  // Steps frames until the client has finished `count` more requests.
  bool StepUntilFinished(size_t count, int maxFrames = 5000) {
    // Counted from the moment of the call: with 7 requests finished and a count of 1, it waits for
    // 8. A request that ended before the call is not counted, so this must be called while the
    // request is still outstanding.
    size_t target = web->finishedCount + count;
    return harness.StepUntil([&] {
      // The service answers in real time, while frames may run much faster, so each check gives it
      // a millisecond.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return web->finishedCount >= target;
    }, maxFrames);
  }
};

TEST_F(FrameClientTest, TheReplyArrivesInALaterFrame) {
  int calls = 0;
  web->ReadGoogleSpreadSheet(WorkbookId("DatabaseQuest"),
                             [&](const GetTableResult* reply, const std::string* text) {
                               ++calls;
                               EXPECT_TRUE(reply && reply->tableResult.contains("DailyQuest"));
                               EXPECT_TRUE(text);
                             });
  // No frame has run yet: the busy flag is raised by the call itself, but the callback has to wait
  // for a frame.
  EXPECT_TRUE(web->reqProcessing);
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(StepUntilFinished(1));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(web->reqProcessing);
  EXPECT_EQ(QuadraWebRequest::Instance(), web);
  ExpectNoSecretsWritten();
}

TEST_F(FrameClientTest, ASecondGuardedRequestInTheSameFrameIsDropped) {
  int first = 0;
  int second = 0;
  web->ReadGoogleSpreadSheet(WorkbookId("Database"), [&](auto, auto) { ++first; });
  // No frame is stepped between the two calls, so the first is certainly still outstanding.
  web->ReadGoogleSpreadSheet(WorkbookId("Database"), [&](auto, auto) { ++second; });
  EXPECT_TRUE(harness.LogContains("already requested! wait response!"));
  ASSERT_TRUE(StepUntilFinished(1));
  // Extra frames, so that a second request that was queued instead of dropped would have time to
  // show itself.
  harness.Step(5);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(service->seen().size(), 1u);
}

TEST_F(FrameClientTest, CopyExamplesInFlightNeitherWaitsForNorClearsTheBusyFlag) {
  // The table request is slow; the copy, sent while it is outstanding, is answered first.
  // Three seconds leave the copy room on a loaded machine (0.8 s was once overtaken).
  service->SetFault({F::Delay, 3.0, 500, 1});
  bool table = false;
  web->ReadGoogleSpreadSheet(WorkbookId("Database"), [&](auto, auto) { table = true; });
  while (service->seen().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::string copied;
  // The table request has reached the service by now, so the delay falls on it and not on this
  // copy.
  web->CopyExamples(RootFolderId(), [&](const std::string* id) { copied = id ? *id : ""; });
  // One more finished request is the copy, as the table's reply is still held back.
  ASSERT_TRUE(StepUntilFinished(1));
  EXPECT_FALSE(copied.empty());
  EXPECT_FALSE(table);
  EXPECT_TRUE(web->reqProcessing);  // still the table request's
  // A folder search respects the busy flag, unlike the copy, and is dropped. The one request
  // awaited after it is therefore the table's.
  web->SearchGoogleDriveDirectory(RootFolderId(), nullptr);
  EXPECT_TRUE(harness.LogContains("already requested! wait response!"));
  ASSERT_TRUE(StepUntilFinished(1));
  EXPECT_TRUE(table);
  EXPECT_FALSE(web->reqProcessing);
}

TEST_F(FrameClientTest, NoReplyWithinSixtySecondsOfFrameTimeEndsTheRequest) {
  service->SetFault({F::Delay, 30, 500, 1});
  bool called = false;
  auto started = std::chrono::steady_clock::now();
  web->ReadGoogleSpreadSheet(WorkbookId("Database"), [&](auto, auto) { called = true; });
  // The slow request has reached the service before the frames run.
  while (service->seen().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // 59 frames of one second each stay just under the limit of 60 s; the two after them bring the
  // frame time to 61 s and past it.
  harness.Step(59, 1.0);
  EXPECT_TRUE(web->reqProcessing);
  harness.Step(2, 1.0);
  EXPECT_FALSE(web->reqProcessing);
  EXPECT_FALSE(called);
  EXPECT_EQ(web->last.kind, Kind::Transport);
  EXPECT_TRUE(harness.LogContains("getTable: no reply within 60 s"));
  // Far less than 60 s of real time has gone by, which shows that the limit follows the frame
  // clock.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  // The client is free for the next request.
  web->ReadGoogleSpreadSheet(WorkbookId("Database"), [&](auto, auto) { called = true; });
  ASSERT_TRUE(StepUntilFinished(1));
  EXPECT_TRUE(called);
}

TEST_F(FrameClientTest, EachInjectedFaultIsLoggedOnceAndClearsTheBusyFlag) {
  struct Case {
    SheetService::Fault fault;
    Kind kind;
    int calls;
    bool withText;
    const char* log;
  };
  // This client does call back for an empty reply, with a null text, and for one that is not JSON,
  // with the text. After a bad status or a dropped connection it does not call back.
  const Case cases[] = {
      {{F::Status, 0, 500}, Kind::Status, 0, false, "getTable: HTTP 500"},
      {{F::Status, 0, 408}, Kind::Status, 0, false, "getTable: HTTP 408"},
      {{F::Empty}, Kind::BadReply, 1, false, "getTable: the reply is empty"},
      {{F::NotJson}, Kind::BadReply, 1, true, "getTable: the reply is not a JSON object"},
      {{F::Drop}, Kind::Transport, 0, false, "getTable: no reply"},
  };
  for (const Case& c : cases) {
    service->SetFault(c.fault);
    // The error count below is for one case only, so the earlier entries have to go.
    harness.ClearLog();
    int calls = 0;
    web->ReadGoogleSpreadSheet(WorkbookId("Database"),
                               [&](const GetTableResult* reply, const std::string* text) {
                                 ++calls;
                                 EXPECT_EQ(reply, nullptr);
                                 EXPECT_EQ(text != nullptr, c.withText);
                               });
    ASSERT_TRUE(StepUntilFinished(1)) << c.log;
    EXPECT_EQ(calls, c.calls) << c.log;
    EXPECT_EQ(web->last.kind, c.kind) << c.log;
    EXPECT_FALSE(web->reqProcessing);
    // Exactly one: a fault may neither pass in silence nor be logged again in a later frame.
    EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 1) << c.log;
    EXPECT_TRUE(harness.LogContains(c.log)) << c.log;
  }
  ExpectNoSecretsWritten();
}

TEST_F(FrameClientTest, AWriteTheServiceRefusesIsLoggedAndStillEndsOnce) {
  ::setenv("KINGDOMS_SHEETS_PASSWORD", "a different password", 1);
  // The reset comes after the variable is changed, so that the new password is taken up, and the
  // service's address is set again after it.
  Tabrel::QX::QXSetting::Reset();
  Tabrel::QX::QXSetting::SetScriptURL(service->address());
  int written = 0;
  web->WriteObject(WorkbookId("Database"), "1", "1", {"1"}, [&] { ++written; });
  ASSERT_TRUE(StepUntilFinished(1));
  // The callback reports that the write is over, even when it was refused; whether it succeeded is
  // told by web->last.
  EXPECT_EQ(written, 1);
  EXPECT_EQ(web->last.kind, Kind::Auth);
  EXPECT_TRUE(harness.LogContains("writeData: the sheet service refused the password"));
  // The password that was sent must not appear in the log, not even when it is refused.
  EXPECT_FALSE(harness.LogContains("a different password"));
}

TEST_F(FrameClientTest, APlaceholderPasswordSendsNothing) {
  ::setenv("KINGDOMS_SHEETS_PASSWORD", "quorbix", 1);
  Tabrel::QX::QXSetting::Reset();
  Tabrel::QX::QXSetting::SetScriptURL(service->address());
  bool called = false;
  web->ReadGoogleSpreadSheet(WorkbookId("Database"), [&](auto, auto) { called = true; });
  // Checked before any frame: the refusal happens within the call and never raises the busy flag.
  // Waiting for a finished request would be no use here, as nothing was sent.
  EXPECT_FALSE(web->reqProcessing);
  EXPECT_EQ(web->last.kind, Kind::Refused);
  // A few frames, in case the callback were only postponed.
  harness.Step(3);
  EXPECT_FALSE(called);
  EXPECT_TRUE(service->seen().empty());
}

TEST_F(FrameClientTest, AFailingCallbackIsCalledOnceAndLoggedOnce) {
  int calls = 0;
  web->ReadGoogleSpreadSheet(WorkbookId("Database"), [&](auto, auto) {
    ++calls;
    throw std::runtime_error("caller broke");
  });
  // The request counts as finished although its callback threw, so the client does not stay busy.
  ASSERT_TRUE(StepUntilFinished(1));
  // More frames would reveal a callback that is tried again or an error that is logged again.
  harness.Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 1);
  EXPECT_TRUE(harness.LogContains("getTable: the callback failed: caller broke"));
}

}  // namespace
