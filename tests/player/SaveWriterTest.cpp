// Saves written behind the game: the writer keeps each file whole and the newest text last,
// failures come back to the game's thread, and the record's manager keeps its promises with
// them (a later save never lands under an older one, a failed save puts the stamps back).

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "RecordTestSupport.h"
#include "engine/Files.h"
#include "player/RecordChanges.h"
#include "player/SaveFile.h"
#include "player/SaveProblems.h"
#include "player/SaveWriter.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;

TEST(SaveWriterTest, TheLastTextOfAFileIsOnDiskOnceIdleAndTheFileWasNeverPartial) {
  test::Harness harness;
  const fs::path file = harness.dataDir() / "slot.json";
  SaveWriter writer;
  writer.Write(file, "100");
  writer.WaitIdle();
  // Texts that wait while the writer is busy give way to newer ones.
  for (int n = 0; n < 50; ++n) writer.Write(file, std::to_string(n));
  writer.WaitIdle();
  EXPECT_EQ(engine::Files::ReadText(file).value_or(""), "49");
  // The backup is one of the earlier texts, whole.
  const int backup = std::stoi(engine::Files::ReadText(SaveFile::BackupPath(file)).value_or("-1"));
  EXPECT_TRUE(backup == 100 || (backup >= 0 && backup < 49)) << backup;
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
  EXPECT_TRUE(writer.TakeFailures().empty());
}

TEST(SaveWriterTest, AFailedWriteComesBackWithItsTicketAndLeavesTheFile) {
  test::Harness harness;
  const fs::path file = harness.dataDir() / "slot.json";
  SaveWriter writer;
  writer.Write(file, "good");
  writer.WaitIdle();
  // The temporary file cannot be made: a folder sits in its place.
  fs::create_directory(file.string() + ".tmp");
  const uint64_t ticket = writer.Write(file, "lost");
  writer.WaitIdle();
  EXPECT_TRUE(writer.hasFailures());
  std::vector<SaveWriter::Failure> failures = writer.TakeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].ticket, ticket);
  EXPECT_EQ(failures[0].file, file);
  EXPECT_FALSE(failures[0].error.empty());
  EXPECT_FALSE(writer.hasFailures());
  EXPECT_EQ(engine::Files::ReadText(file).value_or(""), "good");
}

TEST(SaveWriterTest, WhatWaitsIsWrittenBeforeTheWriterStops) {
  test::Harness harness;
  const fs::path a = harness.dataDir() / "a.json";
  const fs::path b = harness.dataDir() / "b.json";
  {
    SaveWriter writer;
    writer.Write(a, "A");
    writer.Write(b, "B");
  }
  EXPECT_EQ(engine::Files::ReadText(a).value_or(""), "A");
  EXPECT_EQ(engine::Files::ReadText(b).value_or(""), "B");
}

// The record's manager as the program runs it: the policy's saves written behind.
class SavesBehindTest : public playertest::RecordTest {
 protected:
  void SetUp() override {
    UserInfoManager::SetWritesBehind(true);
    RecordTest::SetUp();
    InitSlot();
    UserInfoManager::FlushSaves();
    TakeWrite();
    StepSeconds(6);  // past the guard of the first save
  }
  void TearDown() override {
    RecordTest::TearDown();
    UserInfoManager::SetWritesBehind(false);
  }
  static void ProgressChanged() {
    RecordChanges::Changed(RecordChangeKind::progress);
  }
  fs::path File() const { return UserInfoManager::GetFullFilePath(1); }
};

TEST_F(SavesBehindTest, APolicySaveIsHandedOverAtOnceAndOnDiskAfterTheFlush) {
  const int before = manager->writeCount;
  UserInfoManager::user()->nowLevel = 5;
  ProgressChanged();
  EXPECT_EQ(manager->writeCount, before + 1);
  UserInfoManager::FlushSaves();
  EXPECT_EQ(UserInfo::FromJsonText(FileText()).user.nowLevel, 5);
}

TEST_F(SavesBehindTest, AnImmediateSaveLandsAfterTheOneOnItsWay) {
  UserInfoManager::user()->nowLevel = 7;
  ProgressChanged();
  UserInfoManager::user()->nowLevel = 8;
  ASSERT_TRUE(UserInfoManager::SaveNow());
  // SaveNow wrote before it returned, over the save handed over before it.
  EXPECT_EQ(UserInfo::FromJsonText(FileText()).user.nowLevel, 8);
  const std::string backup =
      engine::Files::ReadText(SaveFile::BackupPath(File())).value_or("");
  EXPECT_EQ(UserInfo::FromJsonText(backup).user.nowLevel, 7);
}

TEST_F(SavesBehindTest, AFailedSaveIsReportedAndTheRecordKeepsTheStampsOfItsFile) {
  const std::string good = FileText();
  const DateTime savedAt = UserInfoManager::user()->saveDate;
  fs::create_directory(File().string() + ".tmp");
  UserInfoManager::user()->nowLevel = 9;
  playertest::SetNow(DateTime::Utc(2024, 6, 3, 1));
  ProgressChanged();
  UserInfoManager::FlushSaves();
  EXPECT_TRUE(SaveProblems::Has(SaveProblems::Kind::WriteFailed));
  EXPECT_EQ(FileText(), good);
  EXPECT_EQ(UserInfoManager::user()->nowLevel, 9);
  EXPECT_EQ(UserInfoManager::user()->saveDate, savedAt);
  fs::remove(File().string() + ".tmp");
  ASSERT_TRUE(UserInfoManager::SaveNow());
  EXPECT_EQ(UserInfo::FromJsonText(FileText()).user.nowLevel, 9);
}

TEST_F(SavesBehindTest, AFailureIsReportedByALaterFrameWithoutAFlush) {
  fs::create_directory(File().string() + ".tmp");
  ProgressChanged();
  // The game never waits for the disk: some frame after the write ends tells of it.
  auto told = [] {
    if (SaveProblems::Has(SaveProblems::Kind::WriteFailed)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return false;
  };
  EXPECT_TRUE(harness.StepUntil(told, 5000));
  fs::remove(File().string() + ".tmp");
}

}  // namespace
