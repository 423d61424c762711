#pragma once

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "player/IRecordChanges.h"
#include "player/UserInfoManager.h"

namespace playertest {

// Counts what reaches the record's listener.
class SaveCounter : public IRecordChanges {
 public:
  int later = 0;
  int now = 0;
  void OnRecordChanges(const std::vector<RecordChange>& changes) override {
    if (UserInfoManager::SavesAtOnce(changes)) { ++now; } else { ++later; }
  }
};

// The growth rules over the shipped tables (a case changes the rows it needs): the table
// manager and a new record in the stage scene, 100000 diamonds, the stand-ins' calls cleared
// and the record's saves counted instead of written.
class ShippedDataTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  UserInfo& record() { return *manager->userInfo(); }
  static void SetCommon(int idx, float value);

  test::Harness harness;
  UserInfoManager* manager = nullptr;
  SaveCounter saves;
  IRecordChanges* previous = nullptr;
};

}  // namespace playertest
