/*
 * Checks what a start in sample mode leaves behind, which folder the sample may be written to, and
 * how the options for it are parsed. The first test needs the source assets and a successful
 * ScreenHost::Start, because it reads the record through manager instances that exist only
 * afterwards. The folder and option tests need neither and call their functions directly.
 */
#include "app/SampleRecord.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/LaunchOptions.h"
#include "data/DatabaseCard/CardData.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "player/LimitationManager.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"
#include "support/Harness.h"
#include "ui/ScreenHost.h"

namespace {

class SampleRecordTest : public ::testing::Test {
 protected:
  // The cache is cleared after the path is set, so that tables loaded by an earlier test under
  // another path cannot serve here.
  void SetUp() override {
    engine::Files::SetResourcesPath(KINGDOMS_SOURCE_ASSETS);
    Tabrel::QX::TableSetCache::Clear();
  }
  void TearDown() override { Tabrel::QX::TableSetCache::Clear(); }

  test::Harness harness;
};

TEST_F(SampleRecordTest, APlayerSomeHoursInWithEverythingOpen) {
  std::string error;
  // An ASSERT, since all that follows reads managers which the start sets up.
  ASSERT_TRUE(ScreenHost::Start(true, error)) << error;
  UserInfo* record = UserInfoManager::Instance()->userInfo();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->user.server, SampleRecord::kSlot);
  EXPECT_GT(record->user.nowLevel, 10);
  EXPECT_GT(record->user.highestStage, 1);
  EXPECT_EQ(record->user.displayName, SampleRecord::kNickname);
  EXPECT_GT(record->user.diaCount, BigInteger(1000));
  EXPECT_GT(record->user.goldCount, BigInteger(1000000));
  EXPECT_GT(record->user.pearlCount, BigInteger(0));
  // The expected count comes from the card table itself, so adding a card to the data needs no
  // change here.
  EXPECT_EQ(record->inventory.cards.size(), DatabaseCard::CardData::CardDataList.size());
  for (const CardInfo& card : record->inventory.cards) EXPECT_TRUE(card.isOn()) << card.idx;
  EXPECT_FALSE(record->inventory.weapons.empty());
  EXPECT_FALSE(record->inventory.horses.empty());
  EXPECT_NE(record->inventory.equippedWeapon, 0);
  EXPECT_NE(record->inventory.GetNowTroop().slots[0], 0);
  LimitationManager* limits = LimitationManager::Instance();
  ASSERT_NE(limits, nullptr);
  // Each gate carries a pointer to a bool member of LimitationManager. Walking the list covers a
  // newly added gate without another line in this test.
  for (const LimitationManager::Gate& gate : LimitationManager::Gates())
    EXPECT_TRUE(limits->*gate.flag) << "a feature stays locked at step " << gate.step;
  bool claimable = false;
  // One quest with stateNum 1 is enough, and an empty list fails.
  for (const QuestInfo& quest : record->quest.dailyList) claimable |= quest.stateNum == 1;
  EXPECT_TRUE(claimable) << "no daily quest stands ready (no badge to show)";
  // Saved in the data folder, where a run with --sample-record starts from it.
  EXPECT_TRUE(std::filesystem::exists(UserInfoManager::GetFullFilePath(SampleRecord::kSlot)));
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
}

TEST(SampleFolderTest, AFolderWithFilesIsNeverTakenOver) {
  test::Harness harness;
  std::filesystem::path folder;
  std::string error;
  std::filesystem::path fresh = harness.dataDir() / "fresh";
  ASSERT_TRUE(SampleRecord::PrepareFolder(&fresh, folder, error)) << error;
  EXPECT_EQ(folder, fresh);
  EXPECT_TRUE(std::filesystem::is_directory(fresh));
  // The temporary stream closes at the end of the statement, so the file is complete before
  // PrepareFolder looks at the folder again.
  std::ofstream(fresh / "userinfo_server1.json") << "{}";
  EXPECT_FALSE(SampleRecord::PrepareFolder(&fresh, folder, error));
  EXPECT_NE(error.find("already holds files"), std::string::npos);
  std::ifstream kept(fresh / "userinfo_server1.json");
  std::string text((std::istreambuf_iterator<char>(kept)), {});
  EXPECT_EQ(text, "{}");

  std::filesystem::path made;
  // With a null path PrepareFolder chooses the folder itself and returns it through the second
  // argument, so the test has to remove it.
  ASSERT_TRUE(SampleRecord::PrepareFolder(nullptr, made, error)) << error;
  EXPECT_TRUE(std::filesystem::is_empty(made));
  std::filesystem::remove_all(made);
}

TEST(ScreenOptionsTest, ListOpenAndSampleRecordParse) {
  LaunchOptions options;
  std::string error;
  ASSERT_TRUE(LaunchOptions::Parse(
      {"--list-screens", "--open", "UI_CardFace", "--sample-record", "--headless"}, options,
      error));
  EXPECT_TRUE(options.listScreens);
  EXPECT_EQ(options.open, "UI_CardFace");
  EXPECT_TRUE(options.sampleRecord);
  LaunchOptions missing;
  // --open as the last argument has no screen name after it, and the error must name the option.
  EXPECT_FALSE(LaunchOptions::Parse({"--open"}, missing, error));
  EXPECT_NE(error.find("--open"), std::string::npos);
}

}  // namespace
