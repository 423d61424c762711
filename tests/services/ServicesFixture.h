#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FaultyTransport.h"
#include "RecordingScreens.h"
#include "services/FirebaseManager.h"
#include "services/InProcessTransport.h"
#include "support/Harness.h"

namespace backend {
class Service;
}
class UserInfoManager;

namespace test {

// The game's back-end client on an in-process service of its own (a file
// in the test's data folder), through a transport that injects faults. The
// scene "Stage_v1" holds the client, the record manager and the games
// service; the client is set up as the start-up scene would.
class ServicesFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Waits for the transport's answers, then steps one frame (the client
  // hands answers to the main thread in its Update). Repeated `frames` times.
  void Settle(int frames = 1);
  // Steps frames of game time, settling before each.
  void StepSeconds(float seconds);
  // Signs in as a new guest; returns the user id.
  std::string SignInGuest();
  // Loads (or creates) the record of a slot.
  void LoadRecord(int slot);
  // A second client of the same service: its own transport, signed in as
  // the given session token.
  nlohmann::json CallAs(const std::string& token, BackendRequest request);
  std::string TokenOfGuest(std::string* uid = nullptr);

  Harness harness;
  std::shared_ptr<backend::Service> service;
  std::shared_ptr<FaultyTransport> transport;
  RecordingScreens screens;
  FirebaseManager* firebase = nullptr;
  UserInfoManager* records = nullptr;
};

}  // namespace test
