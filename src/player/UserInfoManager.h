#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "player/IRecordChanges.h"
#include "player/RecordChange.h"
#include "player/UserDataForRanking.h"
#include "player/UserInfo.h"

class SaveWriter;

// Owner of the player record of the current save slot: loads it from the
// slot's file "userinfo_server{0}.json" in the persistent data folder or
// creates a new one, repairs what older files lack, saves it at once or after
// a delay on the game clock, uploads it, and gives every subsystem static
// access to the record's parts. One component that lives for the whole run;
// the record is also saved when the application quits and when the window
// loses focus.
//
// The save policy: a change of diamonds, pearls or progress, or one its
// operation needs on disk (a purchase, a claim), is written at once; any
// other change asks for a delayed save. Delayed saves: a request starts a
// save 30 s of game time later; requests while one is pending ride along
// with it. An immediate save holds the pending one off until 5 s after it. A
// request is never dropped. The program lets the policy's saves be written
// behind the game (SaveWriter): handed over at once, on disk a moment later,
// a failure reported on a following frame; SaveNow always writes before it
// returns.
class UserInfoManager : public engine::Component, public IRecordChanges {
 public:
  static constexpr double kSaveDelay = 30;  // seconds of game time
  static constexpr double kSaveGuard = 5;   // after an immediate save

  enum class InitResult {
    Loaded,              // the slot's file was read
    Created,             // the slot had no save: a new record, saved at once
    RestoredFromBackup,  // the file was unreadable or missing; its backup was read
    StartedAfresh,       // neither could be read: both kept aside, a new record
  };

  // The current record; null until Init. The start-up scene replaces it when
  // it adopts the cloud copy, and then calls CheckData and SaveNow.
  std::unique_ptr<UserInfo> _userInfo;
  int nowServer = 0;
  // saveDate of the record as read by Init; the minimum date when none was
  // read. The idle reward reads it and sets it back to the minimum date.
  DateTime lastSaveDate;
  // Game time until which a pending delayed save waits.
  double saveTime = 0;
  engine::RoutineHandle saveRoutine;
  // Files written since the manager started (the saves' count, for checks).
  int writeCount = 0;

  UserInfoManager();
  ~UserInfoManager() override;

  static UserInfoManager* Instance() { return instance_; }
  // Null while no record is loaded (or there is no manager).
  static UserInfo::User* user();
  // These need a loaded record (std::logic_error otherwise).
  static UserInfo::Advertisement& advertisement();
  static UserInfo::Store& store();
  static UserInfo::Training& training();
  static UserInfo::Inventory& inventory();
  static UserInfo::Quest& quest();
  UserInfo* userInfo() const { return _userInfo.get(); }

  // The preference "Server", default 1.
  static int GetRecentServer();
  static std::filesystem::path GetDataPath();
  static std::string GetInfoFileNameByServer(int slot);
  static std::filesystem::path GetFullFilePath(int slot);

  // Loads or creates the record of a slot (0 counts as 1). An unreadable
  // file is never taken for "no save": it is set aside, its backup is tried
  // and the player is told through SaveProblems.
  InitResult Init(int slot);
  // The record in a slot's file (or its backup), untouched; null when there
  // is none that can be read.
  static std::unique_ptr<UserInfo> GetUserInfo(int slot);
  // Repairs: the slot, every fixed-length array, the troop index, the open
  // card slots.
  void CheckData();
  // A new record for nowServer, repaired and saved at once.
  void InitForFirst();

  // Writes the record now: stamps version and save date, keeps the previous
  // file as backup. A failed write is logged and reported (SaveProblems); the
  // record in memory keeps its previous save date. False when nothing was
  // written.
  static bool SaveNow();
  // Delayed save request (see above).
  static void Save();
  // Whether the policy's saves are written behind the game (off unless the
  // program turns it on; tests read the file straight after a save).
  static void SetWritesBehind(bool behind) { writesBehind_ = behind; }
  // Waits until every save handed over is on disk, reporting any that failed.
  static void FlushSaves();
  // The policy above: whether these changes are written at once.
  static bool SavesAtOnce(const std::vector<RecordChange>& changes);
  // The local part of deleting the account.
  void DeleteAcount();
  void SaveToServer();
  void SaveToServerWithAction(std::function<void()> onSuccess, std::function<void()> onFailure);
  UserDataForRanking GetUserDataForRanking();
  // Development helpers: every card of the table owned.
  void FulfillCards();
  void SetDummyCardForDebug();
  // The window lost focus or the application was sent to the background.
  void OnFocusLost();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The record's parts report here (through RecordChanges).
  void OnRecordChanges(const std::vector<RecordChange>& changes) override;

 private:
  bool WriteNow();
  // The policy's save: written behind the game when that is on, else now.
  void WriteForPolicy();
  void WaitForWrites();
  void ReportFailedWrites();
  void RequestSave();
  engine::Routine IESave();
  // Loads the slot's backup after the file was found unreadable or missing.
  InitResult RestoreFromBackup(int slot, const std::string& problem, const std::string& setAside);
  static void ClearNewRecordPreferences();

  static inline UserInfoManager* instance_ = nullptr;
  static inline bool writesBehind_ = false;

  // The stamps the record had before the latest save handed to the writer,
  // put back if that save fails.
  struct StampBefore {
    uint64_t ticket = 0;
    int slot = 0;
    std::optional<std::string> version;
    DateTime saveDate;
  };
  std::unique_ptr<SaveWriter> writer_;
  StampBefore behind_;

  int quitCallback_ = 0;
};
