/*
 * Checks how the player's record is opened, saved, recovered and reset, using real files in the
 * harness's data directory and a clock that the tests move themselves. A typical test lays down
 * save, backup or preference values, then InitSlot opens the slot and its InitResult tells where
 * the record came from. After that the record is changed in memory through the static accessors
 * and written by SaveNow or Save. Assertions then compare the record in memory, the text on disk
 * and the list in SaveProblems. Files and preferences must be in place before InitSlot, because
 * that call reads them and may replace them.
 */
#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "player/NeighbourServices.h"
#include "support/RecordedCalls.h"
#include "player/SaveFile.h"
#include "player/SaveProblems.h"

namespace {

namespace fs = std::filesystem;
using playertest::RecordTest;

class UserInfoManagerTest : public RecordTest {
 protected:
  // The path helpers ask the production code for its names, so a changed naming rule is caught by
  // FileNameAndSlotZero and not by every test here.
  fs::path File(int slot = 1) const { return UserInfoManager::GetFullFilePath(slot); }
  fs::path Backup(int slot = 1) const { return SaveFile::BackupPath(File(slot)); }
  // Files beside the save that were set aside.
  std::vector<fs::path> SetAside() const {
    // Matches on a part of the file name, since the text after the marker varies. Directory order
    // is unspecified, so callers compare the count or read the entry when there is exactly one.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(harness.dataDir()))
      if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
        found.push_back(entry.path());
    return found;
  }
  // A good save of slot 1 at level `level`, with its backup at `backupLevel`.
  void WriteSaves(int level, int backupLevel) {
    // One record is written twice and differs only in its level, so the level read back tells
    // which of the two files was used. Any file already at either path is replaced.
    UserInfo record;
    record.user.server = 1;
    record.user.nowLevel = backupLevel;
    WriteFile(Backup(), record.ToJsonText());
    record.user.nowLevel = level;
    WriteFile(File(), record.ToJsonText());
  }
};

TEST_F(UserInfoManagerTest, FileNameAndSlotZero) {
  EXPECT_EQ(UserInfoManager::GetInfoFileNameByServer(2), "userinfo_server2.json");
  EXPECT_EQ(UserInfoManager::GetFullFilePath(1), harness.dataDir() / "userinfo_server1.json");
  // These four hold before any slot is opened: the recent slot defaults to 1, the user pointer is
  // null, and the inventory accessor throws because it returns a reference and has nothing to
  // refer to.
  EXPECT_EQ(UserInfoManager::GetRecentServer(), 1);
  EXPECT_EQ(UserInfoManager::user(), nullptr);
  EXPECT_THROW(UserInfoManager::inventory(), std::logic_error);
  // Slot 0 stands for the recent slot, here 1, so the record, nowServer and the file on disk must
  // all carry 1 and not 0.
  EXPECT_EQ(manager->Init(0), UserInfoManager::InitResult::Created);
  EXPECT_EQ(manager->nowServer, 1);
  EXPECT_EQ(UserInfoManager::user()->server, 1);
  EXPECT_TRUE(fs::exists(File(1)));
}

TEST_F(UserInfoManagerTest, NewSlotClearsOnlyWhatBelongsToANewRecord) {
  // Two groups of keys: login, slot, language, sound and shake belong to the device and must
  // survive, while the prologue and new_user marks belong to the old record and must go. Two
  // new_user numbers are set to show that the clearing reaches beyond the first.
  engine::Preferences::SetInt("Login", 2);
  engine::Preferences::SetInt("Server", 2);
  engine::Preferences::SetInt("UserLanguage", 23);
  engine::Preferences::SetFloat("sfxVolume", 0.4f);
  engine::Preferences::SetInt("isShakeOn", 0);
  engine::Preferences::SetInt("viewPrologue", 1);
  engine::Preferences::SetInt("new_user3", 1);
  engine::Preferences::SetInt("new_user28", 1);
  ASSERT_EQ(InitSlot(2), UserInfoManager::InitResult::Created);
  EXPECT_EQ(engine::Preferences::GetInt("Login"), 2);
  EXPECT_EQ(engine::Preferences::GetInt("Server"), 2);
  EXPECT_EQ(engine::Preferences::GetInt("UserLanguage"), 23);
  EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("sfxVolume"), 0.4f);
  // The default of 1 differs from the stored 0, so a deleted key would show up as 1 here.
  EXPECT_EQ(engine::Preferences::GetInt("isShakeOn", 1), 0);
  EXPECT_FALSE(engine::Preferences::HasKey("viewPrologue"));
  EXPECT_FALSE(engine::Preferences::HasKey("new_user3"));
  EXPECT_FALSE(engine::Preferences::HasKey("new_user28"));
  // Written at once, for its own slot, with the slots level 1 opens.
  UserInfo written = UserInfo::FromJsonText(FileText(2));
  EXPECT_EQ(written.user.server, 2);
  EXPECT_EQ(written.user.openSlotCount, 2);
  EXPECT_EQ(manager->lastSaveDate, DateTime::MinValue());
}

TEST_F(UserInfoManagerTest, NewRecordOpensTheSlotsOfLevelOne) {
  // The loaded tables are replaced so that the count depends on these rows alone. Ids 10 to 12
  // open at level 1 and ids 13 to 17 at level 50, so a new record gets 3 of the 8 slots.
  playertest::ClearTables();
  playertest::AddCommon(10, "", 1);
  playertest::AddCommon(11, "", 1);
  playertest::AddCommon(12, "", 1);
  for (int id = 13; id <= 17; ++id) playertest::AddCommon(id, "", 50);
  InitSlot();
  EXPECT_EQ(UserInfoManager::user()->openSlotCount, 3);
}

TEST_F(UserInfoManagerTest, LoadsTheSlotFileAndRemembersItsSaveDate) {
  // This record names slot 2 as its own although its text is placed in the file of slot 1, which
  // is what separates the two slots in the checks below.
  WriteFile(File(), playertest::GrownRecord().ToJsonText());
  ASSERT_EQ(InitSlot(1), UserInfoManager::InitResult::Loaded);
  EXPECT_EQ(UserInfoManager::user()->nowLevel, 250);
  EXPECT_EQ(manager->lastSaveDate, DateTime::Utc(2024, 6, 2, 10));
  // The record keeps its own slot: a save writes the file of slot 2.
  ASSERT_TRUE(UserInfoManager::SaveNow());
  EXPECT_TRUE(fs::exists(File(2)));
  EXPECT_EQ(UserInfo::FromJsonText(FileText(2)).inventory.cards.size(), 45u);
}

TEST_F(UserInfoManagerTest, SaveStampsVersionAndDateAndKeepsThePreviousFileAsBackup) {
  InitSlot();
  // Level and clock both change between the two saves, so the file must show 8 at 12:00 while the
  // backup still shows the 7 of the earlier save.
  UserInfoManager::user()->nowLevel = 7;
  playertest::SetNow(DateTime::Utc(2024, 6, 2, 11));
  ASSERT_TRUE(UserInfoManager::SaveNow());
  UserInfoManager::user()->nowLevel = 8;
  playertest::SetNow(DateTime::Utc(2024, 6, 2, 12));
  ASSERT_TRUE(UserInfoManager::SaveNow());
  UserInfo file = UserInfo::FromJsonText(FileText());
  UserInfo backup = UserInfo::FromJsonText(engine::Files::ReadText(Backup()).value());
  EXPECT_EQ(file.user.nowLevel, 8);
  EXPECT_EQ(file.user.saveDate.ToIsoString(), "2024-06-02T12:00:00Z");
  EXPECT_EQ(file.user.version.value(), engine::Device::applicationVersion());
  EXPECT_EQ(backup.user.nowLevel, 7);
  // A finished save renames its temporary file, so none may be left beside the slot.
  EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
}

TEST_F(UserInfoManagerTest, FailedWriteIsReportedAndTheRecordStaysIntact) {
  InitSlot();
  // Text and save date are kept from the first good save, so the failed one can be compared with
  // both.
  std::string good = FileText();
  DateTime savedAt = UserInfoManager::user()->saveDate;
  // The temporary file cannot be created: a directory sits in its place.
  fs::create_directory(File().string() + ".tmp");
  UserInfoManager::user()->nowLevel = 9;
  playertest::SetNow(DateTime::Utc(2024, 6, 3, 1));
  EXPECT_FALSE(UserInfoManager::SaveNow());
  EXPECT_TRUE(SaveProblems::Has(SaveProblems::Kind::WriteFailed));
  EXPECT_EQ(FileText(), good);
  EXPECT_EQ(UserInfoManager::user()->nowLevel, 9);
  // The date must be the old one: a stamp from a save that never reached the disk would claim more
  // than the file holds.
  EXPECT_EQ(UserInfoManager::user()->saveDate, savedAt);
  // Once the obstacle is gone, the same record in memory saves without being loaded again, and the
  // level 9 that failed before is now on disk.
  fs::remove(File().string() + ".tmp");
  EXPECT_TRUE(UserInfoManager::SaveNow());
  EXPECT_EQ(UserInfo::FromJsonText(FileText()).user.nowLevel, 9);
}

TEST_F(UserInfoManagerTest, SaveInterruptedBeforeTheRenameLeavesTheLastGoodFile) {
  // The main file is complete at level 12, so a leftover temporary file must neither be read nor
  // make the load fall back to the backup at 11.
  WriteSaves(12, 11);
  // A save that died while writing its temporary file.
  WriteFile(File().string() + ".tmp", "{\"user\":{\"nowLev");
  ASSERT_EQ(InitSlot(), UserInfoManager::InitResult::Loaded);
  EXPECT_EQ(UserInfoManager::user()->nowLevel, 12);
  EXPECT_TRUE(SaveProblems::problems().empty());
}

TEST_F(UserInfoManagerTest, UnreadableFileIsSetAsideAndTheBackupLoads) {
  struct Case {
    const char* name;
    std::string text;
  };
  std::string good = playertest::GrownRecord().ToJsonText();
  std::string badCompanion = good;
  // The searched text, from its opening quote to the quote that starts the value, is 18 characters
  // long, so the replacement hits the first four characters of the value. The rest stays valid
  // JSON, and the failure has to come from decoding that field.
  badCompanion.replace(badCompanion.find("\"goldCountBytes\":\"") + 18, 4, "@@@@");
  std::vector<Case> cases = {
      {"not JSON", "\x01\x02garbage"},
      {"cut short", good.substr(0, good.size() / 2)},
      {"bad companion", badCompanion},
      {"null companion", R"({"user":{"diaCountBytes":null}})"},
      {"wrong shape", R"({"user":{"nowLevel":"high"}})"},
      {"not a record", "[]"},
      // Deep enough to overflow the stack of a recursive reader, with a key after it.
      {"nested too deep",
       "{\"user\":{\"a\":" + std::string(50000, '[') + std::string(50000, ']') +
           ",\"nowLevel\":3}}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Problems, set-aside files and the login key outlive a round of the loop, so each is reset
    // here. Otherwise the counts of exactly one below would fail from the second case on.
    SaveProblems::Clear();
    for (const fs::path& old : SetAside()) fs::remove(old);
    engine::Preferences::SetInt("Login", 1);
    // Writes both good files first and then spoils the main one, leaving level 19 in the backup as
    // the expected result. Level 20 would mean the damaged file had been used.
    WriteSaves(20, 19);
    WriteFile(File(), c.text);
    ASSERT_EQ(InitSlot(), UserInfoManager::InitResult::RestoredFromBackup);
    EXPECT_EQ(UserInfoManager::user()->nowLevel, 19);
    // Recovery is not a new record, so the login key must stay.
    EXPECT_EQ(engine::Preferences::GetInt("Login"), 1);
    ASSERT_EQ(SaveProblems::problems().size(), 1u);
    const SaveProblems::Problem& problem = SaveProblems::problems()[0];
    EXPECT_EQ(problem.kind, SaveProblems::Kind::RestoredFromBackup);
    EXPECT_EQ(problem.slot, 1);
    EXPECT_FALSE(problem.message.empty());
    // The unreadable text is kept, and the slot holds a good file again.
    std::vector<fs::path> aside = SetAside();
    ASSERT_EQ(aside.size(), 1u);
    // The text is compared byte for byte, since the set-aside copy is all that remains of the
    // damaged save.
    EXPECT_EQ(engine::Files::ReadText(aside[0]).value(), c.text);
    EXPECT_EQ(problem.setAside, aside[0].string());
    EXPECT_EQ(UserInfo::FromJsonText(FileText()).user.nowLevel, 19);
  }
}

TEST_F(UserInfoManagerTest, ASaveNestedTooDeepIsSetAsideWithItsReason) {
  WriteSaves(20, 19);
  // The brackets alone nest 50000 deep against the limit of 64 named in the error. They are
  // balanced and followed by another key, so the text is well-formed and depth is the sole reason
  // to refuse it.
  std::string deep = "{\"user\":{\"a\":" + std::string(50000, '[') + std::string(50000, ']') +
                     ",\"nowLevel\":3}}";
  WriteFile(File(), deep);
  // Load is called directly first to obtain its error. It must leave the file in place, because
  // InitSlot then has to meet the same text and pass the same reason on as the problem's detail.
  SaveFile::Loaded loaded = SaveFile::Load(File());
  EXPECT_TRUE(loaded.exists);
  EXPECT_FALSE(loaded.record);
  EXPECT_EQ(loaded.error, "record: the text is nested deeper than 64 levels");
  SaveProblems::Clear();
  ASSERT_EQ(InitSlot(), UserInfoManager::InitResult::RestoredFromBackup);
  ASSERT_EQ(SaveProblems::problems().size(), 1u);
  EXPECT_EQ(SaveProblems::problems()[0].detail, loaded.error);
  ASSERT_EQ(SetAside().size(), 1u);
  EXPECT_EQ(engine::Files::ReadText(SetAside()[0]).value(), deep);
}

TEST_F(UserInfoManagerTest, NeitherFileReadableKeepsBothAndStartsAfreshWithoutClearingSettings) {
  engine::Preferences::SetInt("Login", 2);
  engine::Preferences::SetInt("viewPrologue", 1);
  WriteFile(File(), "broken");
  WriteFile(Backup(), "also broken");
  ASSERT_EQ(InitSlot(), UserInfoManager::InitResult::StartedAfresh);
  // Both texts are kept, the save and its backup, before the fresh record takes the slot.
  EXPECT_EQ(SetAside().size(), 2u);
  EXPECT_TRUE(SaveProblems::Has(SaveProblems::Kind::StartedAfresh));
  EXPECT_EQ(engine::Preferences::GetInt("Login"), 2);
  // The prologue mark stays here, unlike for a slot that was never used: the player is not new,
  // their files just could not be read.
  EXPECT_TRUE(engine::Preferences::HasKey("viewPrologue"));
  EXPECT_EQ(UserInfoManager::user()->nowLevel, 1);
  EXPECT_EQ(UserInfoManager::user()->server, 1);
}

TEST_F(UserInfoManagerTest, MissingFileWithABackupLoadsTheBackup) {
  // With the save removed, the backup at level 4 has to win over creating a new record, which
  // would start at level 1 and clear the prologue mark.
  WriteSaves(5, 4);
  fs::remove(File());
  engine::Preferences::SetInt("viewPrologue", 1);
  ASSERT_EQ(InitSlot(), UserInfoManager::InitResult::RestoredFromBackup);
  EXPECT_EQ(UserInfoManager::user()->nowLevel, 4);
  EXPECT_TRUE(engine::Preferences::HasKey("viewPrologue"));
}

TEST_F(UserInfoManagerTest, GetUserInfoReadsWithoutChangingAnything) {
  // With neither file present the answer is null, not a new record.
  EXPECT_EQ(UserInfoManager::GetUserInfo(1), nullptr);
  WriteSaves(6, 5);
  EXPECT_EQ(UserInfoManager::GetUserInfo(1)->user.nowLevel, 6);
  WriteFile(File(), "broken");
  // Falls back to the backup at level 5, as InitSlot would, but the broken text stays where it is,
  // nothing is set aside and no slot becomes the current one.
  EXPECT_EQ(UserInfoManager::GetUserInfo(1)->user.nowLevel, 5);
  EXPECT_EQ(FileText(), "broken");
  EXPECT_TRUE(SetAside().empty());
  EXPECT_EQ(UserInfoManager::user(), nullptr);
}

TEST_F(UserInfoManagerTest, LoadBringsFixedArraysToTheirLengthWithEmptyEntries) {
  WriteFile(File(), playertest::ReadFixture("short_arrays_save.json"));
  ASSERT_EQ(InitSlot(), UserInfoManager::InitResult::Loaded);
  // The reference is taken after InitSlot, since before that there is no record to refer to.
  UserInfo& record = *manager->userInfo();
  ASSERT_EQ(record.inventory.troops.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    // Troops added to fill the array must carry their own position as index, just like stored
    // ones.
    EXPECT_EQ(record.inventory.troops[i].troopIdx, i);
    EXPECT_EQ(record.inventory.troops[i].slots.size(), 8u);
  }
  EXPECT_EQ(record.inventory.troops[0].slots[2], 9);
  ASSERT_EQ(record.inventory.cards.size(), 3u);
  for (const CardInfo& card : record.inventory.cards) EXPECT_EQ(card.stamps.size(), 5u);
  EXPECT_EQ(record.inventory.cards[0].stamps[2].idx, 6);  // 3 entries widened, kept in place
  EXPECT_EQ(record.inventory.cards[0].stamps[4].idx, 0);
  // An empty box has idx 0 but grade 1, so padding must build default boxes and not zero every
  // field.
  EXPECT_EQ(record.inventory.cards[0].stamps[4].grade, 1);
  EXPECT_EQ(record.inventory.cards[1].stamps[4].idx, 15);  // 7 entries cut to their first 5
  EXPECT_EQ(record.inventory.cards[2].stamps[0].idx, 0);   // stamps null: five empty boxes
  ASSERT_EQ(record.training.stamps.size(), 5u);
  for (const StampTabInfo& tab : record.training.stamps) {
    // Padding works at three depths: 5 tabs, 5 grade rows in each and 6 boxes in each row. Box 21
    // below shows that stored entries keep their place while the rest is added.
    ASSERT_EQ(tab.gradeInfo.size(), 5u);
    for (const StampGradeInfo& row : tab.gradeInfo) EXPECT_EQ(row.boxes.size(), 6u);
  }
  EXPECT_EQ(record.training.stamps[0].gradeInfo[1].boxes[0].idx, 21);
  EXPECT_EQ(record.training.leaderSkillLevels, (std::vector<int>{4, 2, 0, 0, 0}));
  EXPECT_EQ(record.advertisement.isBuffUsed, (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(record.advertisement.buffEndDates.size(), 5u);
  EXPECT_EQ(record.advertisement.buffEndDates[0].ToIsoString(), "2024-06-02T10:30:00Z");
  EXPECT_EQ(record.store.storeBuffs, (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(record.user.nowTroop, 0);  // was 6, which is no troop
  EXPECT_EQ(record.user.server, 1);    // was 0: the slot it was read from
}

TEST_F(UserInfoManagerTest, DelayedSaveWritesThirtySecondsOfGameTimeLater) {
  InitSlot();
  ASSERT_TRUE(TakeWrite());
  // InitSlot writes the file itself and thereby starts the guard that follows an immediate save,
  // so the clock has to pass it before a delayed save can be timed alone.
  StepSeconds(6);  // past the guard of the first save
  UserInfoManager::Save();
  StepSeconds(10);
  UserInfoManager::Save();  // rides along with the pending save
  // The request came at 6 s, so the write is due at 36 s. This step reaches 35.5 s and the next
  // 36.5 s. Had the second request at 16 s restarted the wait, the write would come at 46 s.
  StepSeconds(19.5);
  EXPECT_FALSE(TakeWrite());
  StepSeconds(1);
  EXPECT_TRUE(TakeWrite());
  StepSeconds(60);
  EXPECT_FALSE(TakeWrite());
  // The top bar follows the record's changes, not the saves.
  EXPECT_EQ(RecordedCalls::Instance().Count("RefreshTopBar"), 0);
}

TEST_F(UserInfoManagerTest, DelayedSaveStandsStillWhileTheGameDoes) {
  InitSlot();
  TakeWrite();
  StepSeconds(6);
  UserInfoManager::Save();
  // The wait counts scaled time, so 120 s at scale 0 add nothing to it. Once the scale is 1 again,
  // 31 s complete the 30 s.
  engine::Time::SetTimeScale(0);
  StepSeconds(120);
  EXPECT_FALSE(TakeWrite());
  engine::Time::SetTimeScale(1);
  StepSeconds(31);
  EXPECT_TRUE(TakeWrite());
}

TEST_F(UserInfoManagerTest, RequestDuringTheGuardAfterAnImmediateSaveIsKept) {
  InitSlot();
  TakeWrite();
  StepSeconds(6);
  UserInfoManager::Save();
  StepSeconds(31);
  ASSERT_TRUE(TakeWrite());  // the routine has run once
  UserInfoManager::SaveNow();
  ASSERT_TRUE(TakeWrite());
  StepSeconds(2);
  // Changed after the immediate save, so level 33 can reach the disk only if the request made
  // within the guard is postponed and not dropped.
  UserInfoManager::user()->nowLevel = 33;
  UserInfoManager::Save();  // within 5 s of the immediate save
  StepSeconds(40);
  ASSERT_TRUE(fs::exists(File()));
  EXPECT_EQ(UserInfo::FromJsonText(FileText()).user.nowLevel, 33);
}

TEST_F(UserInfoManagerTest, ImmediateSaveWhileOneIsPendingMovesItToFiveSecondsLater) {
  InitSlot();
  TakeWrite();
  StepSeconds(6);
  UserInfoManager::Save();
  StepSeconds(10);
  // The pending write was due at 36 s, and this save at 16 s moves it to 21 s. Nothing is written
  // by 20.5 s, one write comes by 21.5 s, and the last step passes 36 s without another, so the
  // old due time is gone.
  UserInfoManager::SaveNow();
  EXPECT_TRUE(TakeWrite());
  StepSeconds(4.5);
  EXPECT_FALSE(TakeWrite());
  StepSeconds(1);
  EXPECT_TRUE(TakeWrite());
  StepSeconds(40);
  EXPECT_FALSE(TakeWrite());
}

TEST_F(UserInfoManagerTest, SavedAtQuitAndWhenTheWindowLosesFocus) {
  InitSlot();
  TakeWrite();
  UserInfoManager::user()->nowLevel = 40;
  manager->OnFocusLost();
  EXPECT_TRUE(TakeWrite());
  UserInfoManager::user()->nowLevel = 41;
  // Quitting must write without a further step of the clock, since no later frame would run a
  // delayed save.
  engine::Device::RequestQuit();
  ASSERT_TRUE(fs::exists(File()));
  EXPECT_EQ(UserInfo::FromJsonText(FileText()).user.nowLevel, 41);
}

TEST_F(UserInfoManagerTest, UploadGoesThroughTheBackEndClient) {
  InitSlot();
  manager->SaveToServer();
  bool answered = false;
  manager->SaveToServerWithAction([&] { answered = true; }, [&] { answered = true; });
  // No client yet: recorded, and no answer is made up.
  EXPECT_EQ(RecordedCalls::Instance().Count("SaveUserData"), 2);
  EXPECT_FALSE(answered);
}

TEST_F(UserInfoManagerTest, DeleteAccountStartsTheSlotAfresh) {
  WriteSaves(30, 29);
  InitSlot();
  engine::Preferences::SetInt("Login", 1);
  manager->DeleteAcount();
  // Deleting the account clears the login key, which a new slot alone would keep.
  EXPECT_FALSE(engine::Preferences::HasKey("Login"));
  EXPECT_EQ(UserInfoManager::user()->nowLevel, 1);
  EXPECT_EQ(UserInfo::FromJsonText(FileText()).user.nowLevel, 1);
  // The backup must go too: if it stayed, a later missing or damaged file would bring the deleted
  // record back at level 29.
  EXPECT_FALSE(fs::exists(Backup()));
}

TEST_F(UserInfoManagerTest, RankingSummaryOfTheCurrentTroop) {
  InitSlot();
  UserInfo::Inventory& inv = UserInfoManager::inventory();
  UserInfoManager::user()->nowTroop = 1;
  UserInfoManager::user()->userTier = 7;
  // Troop 1 is filled and chosen as the current one, so a summary built from troop 0 would show an
  // empty team.
  inv.troops[1].leader = 2;
  inv.troops[1].slots[0] = 12;
  inv.troops[1].slots[3] = 5;
  CardInfo card(12, 3, 0);
  card.enforcement = 3;
  inv.cards.push_back(card);
  inv.cards.emplace_back(5, 1, 0);
  inv.weapons.push_back({207, 4, 1, 0});
  inv.equippedWeapon = 207;
  UserDataForRanking data = manager->GetUserDataForRanking();
  EXPECT_EQ(data.leaderIdx, 2);
  // A card is packed as idx times 100 plus enforcement: 12 with 3 gives 1203, and 5 with 0 gives
  // 500. Empty slots give 0 and keep their position, so the list has eight entries.
  EXPECT_EQ(data.cards, (std::vector<int>{1203, 0, 0, 500, 0, 0, 0, 0}));
  // The weapon is packed the same way from its first two values, 207 and 4. No horse is equipped,
  // which gives 0.
  EXPECT_EQ(data.weapon, 20704);
  EXPECT_EQ(data.horse, 0);
  EXPECT_EQ(data.tier, 7);
  EXPECT_EQ(data.level, 1);
}

}  // namespace
