/*
 * Runs the game's client against a real back-end service in the same process. Requests pass from
 * the client through the fault-injecting transport to an in-process one and on to the service,
 * which keeps its data in a file. Answers take effect only after the transport is idle and a frame
 * has been stepped, so the sign-in helper and the timed steps are built on Settle.
 */
#include "ServicesFixture.h"

#include "backend/Service.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "player/UserInfoManager.h"
#include "services/GpgsManager.h"
#include "services/ServiceScreens.h"

namespace test {

void ServicesFixture::SetUp() {
  std::string error;
  service =
      InProcessTransport::OpenService(harness.dataDir() / "service" / "backend.sqlite", &error);
  ASSERT_TRUE(service) << error;
  transport = std::make_shared<FaultyTransport>(std::make_shared<InProcessTransport>(service));
  FirebaseManager::UseTransport(transport);
  harness.BuildScene("Stage_v1", [this](engine::Scene&) {
    firebase = engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    records = engine::GameObject::Create("UserInfoManager")->AddComponent<UserInfoManager>();
    engine::GameObject::Create("GpgsManager")->AddComponent<GpgsManager>();
  });
  ServiceScreens::Set(&screens);
  firebase = FirebaseManager::Instance();
  firebase->InitFirebase();
  firebase->InitDatabase();
  firebase->InitFireStore();
  firebase->InitFunctions();
  Settle();
}

void ServicesFixture::TearDown() {
  // Lets requests in flight finish before the loop they report to is reset.
  transport->WaitIdle();
  engine::Loop::Reset();
}

void ServicesFixture::Settle(int frames) {
  for (int i = 0; i < frames; ++i) {
    transport->WaitIdle();
    harness.Step();
  }
}

void ServicesFixture::StepSeconds(float seconds) {
  // Adding a half rounds to the nearest frame: a quotient of 29.99 gives 30, where plain
  // truncation would give 29.
  int frames = static_cast<int>(seconds / Harness::kStep + 0.5);
  Settle(frames);
}

std::string ServicesFixture::SignInGuest() {
  firebase->LoginAsGuest(nullptr, nullptr);
  Settle(2);
  return firebase->GetUserId();
}

void ServicesFixture::LoadRecord(int slot) {
  records->Init(slot);
}

std::string ServicesFixture::TokenOfGuest(std::string* uid) {
  // Asks the service directly, so neither the client's session nor the recorded requests change.
  backend::Reply reply = service->SignInAnonymously();
  if (uid) *uid = reply.body.value("uid", "");
  return reply.body.value("token", "");
}

nlohmann::json ServicesFixture::CallAs(const std::string& token, BackendRequest request) {
  InProcessTransport other(service);
  request.token = token;
  nlohmann::json body;
  other.Send(request, [&body](BackendReply reply) { body = reply.body; });
  // The callback writes to a local variable, so the answer must be in before the function returns.
  other.WaitIdle();
  return body;
}

}  // namespace test
