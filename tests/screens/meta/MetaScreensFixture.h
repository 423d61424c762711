#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FaultyTransport.h"
#include "support/Harness.h"

namespace backend {
class Service;
}
class FirebaseManager;
class InputManager;
class PopupManager;
class TableDataManager;
class UserInfoManager;

namespace test {

// The stage scene with the shipped tables, the back-key stack, the popup
// manager and loading cover, the player record of slot 1 and the back-end
// client on an in-process service of the test's own (behind a transport
// that can spoil calls), signed in as a guest; the meta screens' openers
// are installed. Korean texts.
class MetaScreensFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lets the service answer, then steps a frame; `frames` times.
  void Settle(int frames = 1);
  void StepSeconds(float seconds);
  // Runs the back end's admin command; 0 when it succeeded.
  int Admin(std::vector<std::string> words);
  std::string Text(int idx);
  // The toasts shown so far, oldest first.
  std::vector<std::string> Toasts();
  bool SpinnerShown();

  Harness harness;
  std::shared_ptr<backend::Service> service;
  std::shared_ptr<FaultyTransport> transport;
  FirebaseManager* firebase = nullptr;
  UserInfoManager* records = nullptr;
  TableDataManager* table = nullptr;
  InputManager* input = nullptr;
  PopupManager* popups = nullptr;
  std::string uid;
  std::string adminOutput;
};

}  // namespace test
