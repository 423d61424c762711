// The cloud save of each slot, the start-up reads and the one-device lock.

#include "ServicesFixture.h"

#include "backend/Service.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "player/UserInfoManager.h"
#include "services/ReplyWait.h"
#include "services/ServiceTexts.h"

namespace test {
namespace {

using Fault = FaultyTransport::Fault;
using Op = BackendRequest::Op;

// Checks how the player's record and device id travel between FirebaseManager and the two cloud
// instances, using the service directly to prepare and inspect what is stored. Slot 2 has an
// instance of its own, while slots 1 and 0 share instance 1. ReadAtStart picks the slot and reads
// the copies; whether that read found a record, found nothing or failed decides if SaveUserData
// may write. Faults are injected as transport rules. DeviceLockTest builds on this with a claimed
// device id that is then watched for changes.
class CloudSaveTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    uid = SignInGuest();
    token = firebase->app->token();
  }
  // A path with nothing stored comes back as JSON null, which is what the is_null checks rely on.
  nlohmann::json Stored(int instance, const std::string& path) {
    return service->ReadValue(token, instance, path).body["value"];
  }
  void Store(int instance, const std::string& path, const nlohmann::json& value) {
    ASSERT_TRUE(service->WriteValue(token, instance, path, value).ok());
  }
  // A record of the slot as JSON, with a level to tell copies apart.
  nlohmann::json Record(int slot, int level) {
    UserInfo record;
    record.user.server = slot;
    record.user.nowLevel = level;
    return nlohmann::json::parse(record.ToJsonText());
  }
  // The instance limits the rule to one of the two record reads, so the other still gets its
  // normal answer. The body matters for malformed replies, where it stands in for the real one.
  void FailRead(Fault fault, int instance, nlohmann::json body = nullptr) {
    FaultyTransport::Rule rule;
    rule.fault = fault;
    rule.op = Op::ReadValue;
    rule.target = "user_data/" + uid;
    rule.instance = instance;
    rule.body = std::move(body);
    transport->Add(rule);
  }
  // Picks the slot and reads both cloud copies, as the start-up scene does.
  void ReadAtStart(int slot) {
    firebase->GetUserDatabase();
    firebase->GetDeviceIdInServer(slot);
    Settle(2);
  }
  // Gives the state after two settles. A request that is still unanswered by then would show as
  // Waiting, not as Failed.
  ReplyWait::State Upload(const std::string& json) {
    auto wait = ReplyWait::Make();
    firebase->SaveUserData(json, wait->OnDone(), wait->OnFailed());
    Settle(2);
    return wait->state();
  }

  std::string uid;
  std::string token;
};

TEST_F(CloudSaveTest, EachSlotSavesToItsOwnInstance) {
  ReadAtStart(2);
  EXPECT_EQ(Upload(Record(2, 7).dump()), ReplyWait::State::Succeeded);
  EXPECT_EQ(Stored(2, "user_data/" + uid)["user"]["nowLevel"], 7);
  EXPECT_TRUE(Stored(1, "user_data/" + uid).is_null());

  // Slot 1 stores level 4 in instance 1, then slot 0 stores level 3 over it in the same place.
  // Instance 2 must still hold the 7 from before.
  for (int slot : {1, 0}) {
    ReadAtStart(slot);
    EXPECT_EQ(Upload(Record(slot, 3 + slot).dump()), ReplyWait::State::Succeeded);
    EXPECT_EQ(Stored(1, "user_data/" + uid)["user"]["nowLevel"], 3 + slot);
  }
  EXPECT_EQ(Stored(2, "user_data/" + uid)["user"]["nowLevel"], 7);
}

TEST_F(CloudSaveTest, TheStartReadFetchesBothInstances) {
  Store(1, "user_data/" + uid, Record(1, 4));
  Store(2, "user_data/" + uid, Record(2, 9));
  Store(1, "device_id/" + uid, "old-phone");
  ReadAtStart(1);
  ASSERT_TRUE(firebase->isMyInfoFoundServer1 && firebase->isMyInfoFoundServer2 &&
              firebase->isMyDeviceIdTaskCompleted);
  ASSERT_TRUE(firebase->userInfoServer1 && firebase->userInfoServer2);
  EXPECT_EQ(firebase->userInfoServer1->user.nowLevel, 4);
  EXPECT_EQ(firebase->userInfoServer2->user.nowLevel, 9);
  // Both copies are read whichever slot is picked; the slot only decides which of them this
  // returns. The pointer is to the object the manager owns, not to a copy.
  EXPECT_EQ(firebase->userInfoNowServer(), firebase->userInfoServer1.get());
  EXPECT_EQ(firebase->deviceIdInServer1, "old-phone");
  EXPECT_FALSE(firebase->isDeviceIdReadFailed);
}

TEST_F(CloudSaveTest, NothingStoredIsNotAFailure) {
  ReadAtStart(1);
  // Empty and Failed both leave the record pointer null, so this state is what tells them apart.
  // Only Empty lets an upload follow.
  EXPECT_EQ(firebase->readServer1, FirebaseManager::CloudRead::Empty);
  EXPECT_EQ(firebase->userInfoServer1, nullptr);
  EXPECT_FALSE(firebase->deviceIdInServer1);
  EXPECT_FALSE(firebase->isDeviceIdReadFailed);
  // A new account: the first upload goes through.
  EXPECT_EQ(Upload(Record(1, 1).dump()), ReplyWait::State::Succeeded);
}

// A read that fails, or finds a copy that is not a record, leaves the slot
// without a cloud copy for the start-up choice, and is not taken for
// "nothing stored": no upload of this run replaces what the cloud holds.
TEST_F(CloudSaveTest, AfterAFailedReadNoUploadReplacesTheCloudCopy) {
  struct Case {
    const char* name;
    Fault fault;
    nlohmann::json body;
  };
  for (const Case& c : {Case{"error", Fault::Error, nullptr},
                        Case{"reply without value", Fault::Malformed, {{"data", 1}}},
                        Case{"not a record", Fault::Malformed, {{"value", {1, 2}}}}}) {
    SCOPED_TRACE(c.name);
    Store(2, "user_data/" + uid, Record(2, 30));
    // Removes the rule of the case before, so that only this case's fault acts on the read.
    transport->Clear();
    FailRead(c.fault, 2, c.body);
    ReadAtStart(2);
    // The flag says that the read has ended, not that a record was found. The outcome is in
    // readServer2.
    EXPECT_TRUE(firebase->isMyInfoFoundServer2);
    EXPECT_EQ(firebase->readServer2, FirebaseManager::CloudRead::Failed);
    EXPECT_EQ(firebase->userInfoNowServer(), nullptr);
    EXPECT_EQ(firebase->readServer1, FirebaseManager::CloudRead::Empty);

    // The upload carries level 1 and the cloud holds level 30. Letting it through would replace
    // the player's progress with a fresh record.
    EXPECT_EQ(Upload(Record(2, 1).dump()), ReplyWait::State::Failed);
    EXPECT_EQ(Stored(2, "user_data/" + uid)["user"]["nowLevel"], 30);
  }
  // A later read that works lifts the hold.
  transport->Clear();
  ReadAtStart(2);
  EXPECT_EQ(firebase->readServer2, FirebaseManager::CloudRead::Found);
  EXPECT_EQ(Upload(Record(2, 31).dump()), ReplyWait::State::Succeeded);
}

TEST_F(CloudSaveTest, TheStartWaitsForTheSlowerRead) {
  FailRead(Fault::Delay, 2);
  ReadAtStart(1);
  EXPECT_TRUE(firebase->isMyInfoFoundServer1);
  EXPECT_TRUE(firebase->isMyDeviceIdTaskCompleted);
  // Each read raises its own flag, so the start-up has to check them all. Going on after the first
  // two would choose a record without knowing about the copy in instance 2.
  EXPECT_FALSE(firebase->isMyInfoFoundServer2);
  transport->ReleaseHeld();
  Settle();
  EXPECT_TRUE(firebase->isMyInfoFoundServer2);
}

TEST_F(CloudSaveTest, UploadWithoutAnAnswerEndsInTheCallersTimeOut) {
  ReadAtStart(1);
  FaultyTransport::Rule rule;
  rule.fault = Fault::NoAnswer;
  rule.op = Op::WriteValue;
  transport->Add(rule);
  auto wait = ReplyWait::Make();
  firebase->SaveUserData(Record(1, 2).dump(), wait->OnDone(), wait->OnFailed());
  // The time limit comes from this routine, not from the upload. The wait is still open after 9.9
  // seconds and has timed out by 10.1.
  firebase->StartRoutine(ReplyWait::Wait(wait, FirebaseManager::kSaveWait));
  StepSeconds(9.9f);
  EXPECT_EQ(wait->state(), ReplyWait::State::Waiting);
  StepSeconds(0.2f);
  EXPECT_EQ(wait->state(), ReplyWait::State::TimedOut);
}

TEST_F(CloudSaveTest, RefusedOrFailedUploadsReachTheCaller) {
  ReadAtStart(1);
  EXPECT_EQ(Upload("not json"), ReplyWait::State::Failed);
  FaultyTransport::Rule rule;
  rule.op = Op::WriteValue;
  // The rule is used up by one write, so the failure after the logout comes from the missing user
  // and not from this rule.
  rule.times = 1;
  transport->Add(rule);
  EXPECT_EQ(Upload(Record(1, 2).dump()), ReplyWait::State::Failed);
  EXPECT_TRUE(harness.LogContains("폴티드"));
  firebase->Logout();
  EXPECT_EQ(Upload(Record(1, 2).dump()), ReplyWait::State::Failed);
  EXPECT_TRUE(harness.LogContains("유저 아이디없음."));
}

TEST_F(CloudSaveTest, ErrorTextsKeepTheUserIdOutOfTheLog) {
  ReadAtStart(1);
  // Emptied so that the two checks see only the lines written by the refused upload.
  harness.ClearLog();
  // The service names the path, and so the user id, in its refusal.
  EXPECT_EQ(Upload("5"), ReplyWait::State::Failed);
  EXPECT_TRUE(harness.LogContains("(user)"));
  EXPECT_FALSE(harness.LogContains(uid));
}

TEST_F(CloudSaveTest, AFailedDeviceReadIsToldApart) {
  FaultyTransport::Rule rule;
  rule.op = Op::ReadValue;
  rule.target = "device_id/" + uid;
  transport->Add(rule);
  ReadAtStart(1);
  EXPECT_TRUE(firebase->isMyDeviceIdTaskCompleted);
  // The completed flag is raised after a failure too, and the id is empty just as when nothing is
  // stored. Only this flag shows that another device's claim may exist.
  EXPECT_TRUE(firebase->isDeviceIdReadFailed);
  EXPECT_FALSE(firebase->deviceIdInServer1);
}

TEST_F(CloudSaveTest, TheRecordManagersUploadGoesToTheCurrentSlot) {
  LoadRecord(2);
  ReadAtStart(2);
  auto wait = ReplyWait::Make();
  records->SaveToServerWithAction(wait->OnDone(), wait->OnFailed());
  Settle(2);
  EXPECT_EQ(wait->state(), ReplyWait::State::Succeeded);
  EXPECT_EQ(Stored(2, "user_data/" + uid)["user"]["server"], 2);
}

TEST_F(CloudSaveTest, TheNicknameGoesToTheCurrentSlot) {
  ReadAtStart(2);
  firebase->SetNicknameInServer("Keeper");
  Settle();
  EXPECT_EQ(Stored(2, "nickname/" + uid + "/displayName"), "Keeper");
  EXPECT_TRUE(Stored(1, "nickname/" + uid).is_null());
}

class DeviceLockTest : public CloudSaveTest {
 protected:
  // Writes this device's id to the slot and waits until the watch on it is running. The slot must
  // be read first, since the claim goes to the slot picked there.
  void Claim(int slot) {
    ReadAtStart(slot);
    firebase->SetDeviceIdInServer();
    Settle(3);
    ASSERT_EQ(Stored(slot, "device_id/" + uid), engine::Device::deviceUniqueIdentifier());
    ASSERT_TRUE(firebase->isWatchingDevice());
  }
};

TEST_F(DeviceLockTest, AnotherDevicesClaimEndsThePlayInTheStageScene) {
  Claim(2);
  // Time for the watch to report the device's own id, which must not count as a claim by another.
  Settle(10);
  EXPECT_TRUE(screens.toasts.empty());
  // Another phone takes the account.
  Store(2, "device_id/" + uid, "other-phone");
  Settle(2);
  ASSERT_EQ(screens.toasts.size(), 1u);
  EXPECT_EQ(screens.toasts[0], ServiceTexts::Get(90031));
  EXPECT_FALSE(engine::Device::quitRequested());
  // The toast comes first and the quit about a second later, so the player can read why the game
  // ends. The toast must not be repeated in the meantime.
  StepSeconds(1.1f);
  EXPECT_TRUE(engine::Device::quitRequested());
  EXPECT_EQ(screens.toasts.size(), 1u);
}

TEST_F(DeviceLockTest, InTheStartUpSceneTheGameQuitsAtOnce) {
  // The scene is changed before the claim because the reaction depends on it: here there is no
  // toast and no delay. A deleted claim counts as lost, just like one overwritten by another
  // device.
  harness.BuildScene("Intro_v1", [](engine::Scene&) {});
  Claim(1);
  service->RemoveValue(token, 1, "device_id/" + uid);  // the claim is deleted
  Settle(2);
  EXPECT_TRUE(engine::Device::quitRequested());
  EXPECT_TRUE(screens.toasts.empty());
}

TEST_F(DeviceLockTest, AccountDeletionDoesNotTripTheLock) {
  Claim(1);
  auto wait = ReplyWait::Make();
  firebase->DeleteUser(wait->OnSuccess(), wait->OnFailed());
  // The watch ends inside the call, before any reply. A removed claim counts as lost, so a watch
  // still running during the deletion could make the game quit.
  EXPECT_FALSE(firebase->isWatchingDevice());
  Settle(5);
  EXPECT_EQ(wait->state(), ReplyWait::State::Succeeded);
  StepSeconds(2);
  EXPECT_FALSE(engine::Device::quitRequested());
  EXPECT_TRUE(screens.toasts.empty());
}

TEST_F(DeviceLockTest, AFailedDeletionKeepsTheLock) {
  Claim(1);
  transport->FailFunction("fun_deleteUser", Fault::Error);
  auto wait = ReplyWait::Make();
  firebase->DeleteUser(wait->OnSuccess(), wait->OnFailed());
  Settle(3);
  EXPECT_EQ(wait->state(), ReplyWait::State::Failed);
  // Since DeleteUser stops the watch at the start, a failed deletion has to bring it back. The
  // claim stored below proves that it really reports changes again.
  EXPECT_TRUE(firebase->isWatchingDevice());
  Store(1, "device_id/" + uid, "other-phone");
  Settle(2);
  EXPECT_EQ(screens.toasts.size(), 1u);
}

}  // namespace
}  // namespace test
