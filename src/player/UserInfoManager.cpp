/*
 * Holds the player record of one save slot in memory and moves it between that memory, the slot's
 * file with its backup, and the upload service. Init picks the slot and must run before the record
 * is used; it loads the file, falls back to the backup or starts a new record. Changes in the
 * record arrive through OnRecordChanges, which writes at once or starts a delayed routine. Both
 * routes share saveTime, which times the pending save, and behind_, the stamps to put back if a
 * background write fails. Code that reads, replaces or removes a file directly first waits for the
 * background writer.
 */
#include "player/UserInfoManager.h"

#include <stdexcept>
#include <system_error>

#include "data/DatabaseCard/CardData.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "player/NeighbourServices.h"
#include "player/RecordChanges.h"
#include "player/SaveFile.h"
#include "player/SaveProblems.h"
#include "player/SaveWriter.h"
#include "player/UserInfoRecordView.h"

namespace fs = std::filesystem;

namespace {

// Funnel steps of the new-player analytics, reported once per record.
constexpr int kFunnelStepCount = 28;

// The reference points into _userInfo, so it dangles once the record is replaced, for example by
// Init or InitForFirst; fetch it again after those.
UserInfo& RequireRecord() {
  UserInfoManager* manager = UserInfoManager::Instance();
  if (!manager || !manager->_userInfo)
    throw std::logic_error("UserInfoManager: no player record is loaded");
  return *manager->_userInfo;
}

}  // namespace

// Defined here because the header only forward-declares SaveWriter, and destroying a unique_ptr to
// it needs the full type.
UserInfoManager::UserInfoManager() = default;
UserInfoManager::~UserInfoManager() = default;

void UserInfoManager::Awake() {
  instance_ = this;
  // The setting is read once, here: SetWritesBehind has to be called before Awake to affect this
  // manager. Without a writer, WriteForPolicy falls back to WriteNow.
  if (writesBehind_) writer_ = std::make_unique<SaveWriter>();
  RecordChanges::SetListener(this);
  PlayerRecordView::SetCurrent(std::make_shared<UserInfoRecordView>());
  // WriteNow rather than the policy's save, because the file has to be written before the callback
  // returns and the process ends.
  quitCallback_ = engine::Device::AddQuitCallback([this] {
    if (_userInfo) WriteNow();
  });
}

void UserInfoManager::Update() {
  if (writer_ && writer_->hasFailures()) ReportFailedWrites();
}

void UserInfoManager::OnDestroy() {
  // Failures are reported from the writer and may restore stamps in the record, so this must come
  // before the writer is destroyed.
  WaitForWrites();
  writer_.reset();
  // The callback captured this object and must not outlive it.
  engine::Device::RemoveQuitCallback(quitCallback_);
  if (RecordChanges::listener() == this) RecordChanges::SetListener(nullptr);
  // If another manager has taken over the instance, its pointer and its record view are left
  // alone.
  if (instance_ != this) return;
  instance_ = nullptr;
  PlayerRecordView::SetCurrent(nullptr);
}

UserInfo::User* UserInfoManager::user() {
  return instance_ && instance_->_userInfo ? &instance_->_userInfo->user : nullptr;
}
UserInfo::Advertisement& UserInfoManager::advertisement() {
  return RequireRecord().advertisement;
}
UserInfo::Store& UserInfoManager::store() {
  return RequireRecord().store;
}
UserInfo::Training& UserInfoManager::training() {
  return RequireRecord().training;
}
UserInfo::Inventory& UserInfoManager::inventory() {
  return RequireRecord().inventory;
}
UserInfo::Quest& UserInfoManager::quest() {
  return RequireRecord().quest;
}

int UserInfoManager::GetRecentServer() {
  return engine::Preferences::GetInt("Server", 1);
}

fs::path UserInfoManager::GetDataPath() {
  return engine::Files::PersistentDataPath();
}

std::string UserInfoManager::GetInfoFileNameByServer(int slot) {
  return "userinfo_server" + std::to_string(slot) + ".json";
}

fs::path UserInfoManager::GetFullFilePath(int slot) {
  return GetDataPath() / GetInfoFileNameByServer(slot);
}

UserInfoManager::InitResult UserInfoManager::Init(int slot) {
  // A background save still under way could otherwise change the file while it is being read, and
  // its failure would be applied to the newly loaded record.
  WaitForWrites();
  if (slot == 0) slot = 1;
  nowServer = slot;
  fs::path file = GetFullFilePath(slot);
  SaveFile::Loaded loaded = SaveFile::Load(file);
  if (loaded.record) {
    _userInfo = std::make_unique<UserInfo>(std::move(*loaded.record));
    lastSaveDate = _userInfo->user.saveDate;
    CheckData();
    return InitResult::Loaded;
  }
  // The file is there but gave no record. Moving it aside first keeps the later write to the same
  // path from replacing it.
  if (loaded.exists) {
    fs::path aside = SaveFile::SetAside(file);
    return RestoreFromBackup(slot, loaded.error, aside.string());
  }
  std::error_code ec;
  // The error_code overload does not throw; a path that cannot be checked counts as having no
  // backup.
  if (fs::exists(SaveFile::BackupPath(file), ec))
    return RestoreFromBackup(slot, "the save file is missing", "");

  // A slot that never had a save: a new player on this slot.
  ClearNewRecordPreferences();
  lastSaveDate = DateTime::MinValue();
  InitForFirst();
  return InitResult::Created;
}

UserInfoManager::InitResult UserInfoManager::RestoreFromBackup(int slot, const std::string& problem,
                                                               const std::string& setAside) {
  fs::path backup = SaveFile::BackupPath(GetFullFilePath(slot));
  SaveFile::Loaded loaded = SaveFile::Load(backup);
  if (loaded.record) {
    _userInfo = std::make_unique<UserInfo>(std::move(*loaded.record));
    // Taken before WriteNow stamps the record with the current time, so lastSaveDate still tells
    // when the restored save was made.
    lastSaveDate = _userInfo->user.saveDate;
    CheckData();
    SaveProblems::Report({SaveProblems::Kind::RestoredFromBackup, slot,
                          "Your save could not be read. The previous save was restored; the "
                          "latest progress may be missing.",
                          problem, setAside});
    WriteNow();
    return InitResult::RestoredFromBackup;
  }
  // Collects the paths of the files kept aside, separated by ", ". When the main file was missing,
  // setAside is empty and the list starts with the backup.
  std::string asides = setAside;
  if (loaded.exists) {
    fs::path backupAside = SaveFile::SetAside(backup);
    asides += (asides.empty() ? "" : ", ") + backupAside.string();
  }
  SaveProblems::Report({SaveProblems::Kind::StartedAfresh, slot,
                        "Your save could not be read, nor its backup. Both were kept aside "
                        "for recovery.",
                        problem + (loaded.error.empty() ? "" : "; backup: " + loaded.error),
                        asides});
  lastSaveDate = DateTime::MinValue();
  InitForFirst();
  return InitResult::StartedAfresh;
}

// Tries the slot's file, then its backup, and returns a separate copy that has not been through
// CheckData, so arrays may still be short. A candidate that does not exist is skipped without a
// warning.
std::unique_ptr<UserInfo> UserInfoManager::GetUserInfo(int slot) {
  FlushSaves();
  fs::path file = GetFullFilePath(slot);
  for (const fs::path& candidate : {file, SaveFile::BackupPath(file)}) {
    SaveFile::Loaded loaded = SaveFile::Load(candidate);
    if (loaded.record) return std::make_unique<UserInfo>(std::move(*loaded.record));
    if (loaded.exists) engine::Log::Warning("save not readable: " + loaded.error);
  }
  return nullptr;
}

void UserInfoManager::CheckData() {
  if (!_userInfo) return;
  UserInfo::User& u = _userInfo->user;
  // WriteNow and WriteForPolicy choose the file from u.server, not from nowServer, so a record
  // without a slot must get one before it is saved.
  if (u.server == 0) u.server = nowServer;
  _userInfo->Repair();
  // Valid troop indices run from 0 to kTroopCount - 1; anything else selects the first troop.
  if (u.nowTroop < 0 || u.nowTroop >= UserInfo::Inventory::kTroopCount) u.nowTroop = 0;
  u.RefreshCardSlotOpen();
}

// Needs nowServer set beforehand. CheckData runs before WriteNow because it gives a record with
// server 0 its slot, and with that its file.
void UserInfoManager::InitForFirst() {
  _userInfo = std::make_unique<UserInfo>();
  CheckData();
  WriteNow();
}

void UserInfoManager::ClearNewRecordPreferences() {
  // Only what belongs to a player's first record; sign-in, the chosen slot,
  // language, sound and display settings stay.
  engine::Preferences::DeleteKey("viewPrologue");
  for (int step = 1; step <= kFunnelStepCount; ++step)
    engine::Preferences::DeleteKey("new_user" + std::to_string(step));
  engine::Preferences::Save();
}

// One urgent change is enough for the whole list. An explicit atOnce or later on a change outranks
// its kind: progress marked later does not count, but a diamond change without a mark beside it
// still makes the result true. An empty list gives false.
bool UserInfoManager::SavesAtOnce(const std::vector<RecordChange>& changes) {
  for (const RecordChange& change : changes) {
    if (change.save == RecordSave::atOnce) return true;
    if (change.save == RecordSave::later) continue;
    if (change.kind == RecordChangeKind::progress) return true;
    if (change.kind == RecordChangeKind::currency &&
        (change.Touches(E_Currency::Dia) || change.Touches(E_Currency::Pearl)))
      return true;
  }
  return false;
}

void UserInfoManager::OnRecordChanges(const std::vector<RecordChange>& changes) {
  if (!SavesAtOnce(changes)) {
    Save();
    return;
  }
  if (!_userInfo) {
    engine::Log::Warning("SaveNow: no player record is loaded");
    return;
  }
  WriteForPolicy();
}

bool UserInfoManager::SaveNow() {
  if (!instance_ || !instance_->_userInfo) {
    engine::Log::Warning("SaveNow: no player record is loaded");
    return false;
  }
  return instance_->WriteNow();
}

bool UserInfoManager::WriteNow() {
  // A save still on its way must not land over this one.
  WaitForWrites();
  behind_ = {};
  UserInfo::User& u = _userInfo->user;
  // The stamps go into the record before it is turned into text, so that the file contains them;
  // the old ones are kept for a failed write.
  std::optional<std::string> previousVersion = u.version;
  DateTime previousSaveDate = u.saveDate;
  u.version = engine::Device::applicationVersion();
  u.saveDate = DateTime::UtcNow();
  std::string error;
  bool written = SaveFile::Write(GetFullFilePath(u.server), _userInfo->ToJsonText(), &error);
  // Replaces the due time of a pending delayed save, earlier or later. A save requested at 70 and
  // due after 100 becomes due after 80 when this runs at 75; when it runs at 98, the due time
  // becomes 103.
  saveTime = engine::Time::timeAsDouble() + kSaveGuard;
  if (written) ++writeCount;
  if (!written) {
    u.version = previousVersion;
    u.saveDate = previousSaveDate;
    SaveProblems::Report({SaveProblems::Kind::WriteFailed, u.server,
                          "Your progress could not be saved on this device.", error, ""});
  }
  return written;
}

void UserInfoManager::WriteForPolicy() {
  if (!writer_) {
    WriteNow();
    return;
  }
  UserInfo::User& u = _userInfo->user;
  // Keeps the slot and old stamps before they are overwritten. The ticket is filled in once the
  // writer returns it, and ReportFailedWrites uses it to recognise a failure of this save.
  behind_ = {0, u.server, u.version, u.saveDate};
  u.version = engine::Device::applicationVersion();
  u.saveDate = DateTime::UtcNow();
  behind_.ticket = writer_->Write(GetFullFilePath(u.server), _userInfo->ToJsonText());
  saveTime = engine::Time::timeAsDouble() + kSaveGuard;
  // Counted on handing over, whereas WriteNow counts after a successful write.
  ++writeCount;
}

void UserInfoManager::FlushSaves() {
  if (instance_) instance_->WaitForWrites();
}

void UserInfoManager::WaitForWrites() {
  if (!writer_) return;
  writer_->WaitIdle();
  ReportFailedWrites();
}

// Requires a writer; Update and WaitForWrites check for one. Stamps are put back only when the
// failed save is the latest one handed over, because a newer save has already stamped the record
// again.
void UserInfoManager::ReportFailedWrites() {
  for (const SaveWriter::Failure& failure : writer_->TakeFailures()) {
    const bool latest = failure.ticket == behind_.ticket;
    // Nothing newer was handed over: the record keeps the stamps of what is on disk.
    if (latest && _userInfo) {
      _userInfo->user.version = behind_.version;
      _userInfo->user.saveDate = behind_.saveDate;
    }
    // Read before behind_ is cleared, which would lose the slot. For an older ticket the slot is
    // no longer kept, so the current one is reported.
    const int slot = latest ? behind_.slot : nowServer;
    if (latest) behind_ = {};
    SaveProblems::Report({SaveProblems::Kind::WriteFailed, slot,
                          "Your progress could not be saved on this device.", failure.error, ""});
  }
}

void UserInfoManager::Save() {
  if (!instance_ || !instance_->_userInfo) {
    engine::Log::Warning("Save: no player record is loaded");
    return;
  }
  instance_->RequestSave();
}

// Later requests do not push the save back: with requests at 10 and 25, one save falls due after
// 40 and contains both changes.
void UserInfoManager::RequestSave() {
  // A pending save will write this change too.
  if (saveRoutine && engine::RoutineScheduler::IsRunning(saveRoutine)) return;
  StopRoutine(saveRoutine);
  saveRoutine = StartRoutine(IESave());
}

engine::Routine UserInfoManager::IESave() {
  saveTime = engine::Time::timeAsDouble() + kSaveDelay;
  // saveTime is read at every check: an immediate save meanwhile moves it.
  // (A named awaitable: g++ 12 destroys a temporary one twice.)
  engine::WaitUntil due{[this] { return saveTime < engine::Time::timeAsDouble(); }};
  co_await due;
  // The record is checked again because it may have gone during the wait. The text is built at
  // this point, so changes made while waiting are included.
  if (_userInfo) WriteForPolicy();
}

void UserInfoManager::DeleteAcount() {
  // A background save finishing after the removal could bring the old file back.
  WaitForWrites();
  engine::Preferences::DeleteAll();
  engine::Preferences::Save();
  if (!_userInfo) return;
  int slot = _userInfo->user.server;
  fs::path file = GetFullFilePath(slot);
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  SaveFile::Remove(file);
  _userInfo.reset();
  // InitForFirst takes the slot from nowServer, so the new record lands in the slot just emptied.
  nowServer = slot;
  InitForFirst();
}

void UserInfoManager::SaveToServer() {
  SaveToServerWithAction(nullptr, nullptr);
}

// Sends the record as it is in memory, including changes not yet on disk; its version and save
// date are those of the last save. With no record loaded, neither callback is called.
void UserInfoManager::SaveToServerWithAction(std::function<void()> onSuccess,
                                             std::function<void()> onFailure) {
  if (!_userInfo) {
    engine::Log::Warning("SaveToServer: no player record is loaded");
    return;
  }
  NeighbourServices::uploader().SaveUserData(_userInfo->ToJsonText(), std::move(onSuccess),
                                             std::move(onFailure));
}

UserDataForRanking UserInfoManager::GetUserDataForRanking() {
  UserDataForRanking data;
  UserInfo& record = RequireRecord();
  UserInfo::Inventory& inv = record.inventory;
  const UserInfo::Inventory::TroopInfo& troop = inv.GetNowTroop();
  data.leaderIdx = troop.leader;
  for (int cardIdx : troop.slots) {
    const CardInfo* card = cardIdx > 0 ? inv.GetCard(cardIdx) : nullptr;
    // Packs index and enforcement into one number: card 37 with enforcement 5 becomes 3705. An
    // empty slot stays in the list as 0, so positions match the troop's slots; a card missing from
    // the inventory counts as enforcement 0.
    data.cards.push_back(cardIdx > 0 ? cardIdx * 100 + (card ? card->enforcement : 0) : 0);
  }
  auto equipped = [&](int itemIdx, E_InventoryItemType kind) {
    if (itemIdx == 0) return 0;
    const EquipmentInfo* item = inv.GetInventoryItem(kind, itemIdx);
    return itemIdx * 100 + (item ? item->enforcement : 0);
  };
  data.weapon = equipped(inv.equippedWeapon, E_InventoryItemType::weapon);
  data.horse = equipped(inv.equippedHorse, E_InventoryItemType::horse);
  data.tier = record.user.userTier;
  data.level = record.user.nowLevel;
  return data;
}

void UserInfoManager::FulfillCards() {
  UserInfo::Inventory& inv = RequireRecord().inventory;
  for (const auto& row : DatabaseCard::CardData::CardDataList) {
    if (!row) continue;
    const CardInfo* card = inv.GetCard(row->idx);
    // An entry at level 0 is treated like a missing card.
    if (!card || card->level == 0) inv.AddCard(row->idx, 1);
  }
  SaveNow();
}

void UserInfoManager::SetDummyCardForDebug() {
  UserInfo::Inventory& inv = RequireRecord().inventory;
  // Does nothing once the inventory has more than five card entries. Unlike FulfillCards, it does
  // not check which cards are held and does not call SaveNow.
  if (inv.cards.size() > 5) return;
  for (const auto& row : DatabaseCard::CardData::CardDataList)
    if (row) inv.AddCard(row->idx, 1);
}

void UserInfoManager::OnFocusLost() {
  // Written before returning even when a background writer exists, since an application in the
  // background may be suspended without another frame.
  if (_userInfo) WriteNow();
}
