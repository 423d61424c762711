/*
 * Holds the player's balances, levels and progress, and converts them to and from JSON. BigBalance
 * maps a currency to its big-integer member, and the adding, testing and formatting methods share
 * it; mileage and stat points are plain ints and are handled apart. Experience comes in through
 * AddExp, and RaiseLevels later spends it and hands the rewards back for the caller to grant.
 * Setters change the field first and then notify RecordChanges, whose call and kind tell how the
 * change is to be saved. Write and FromJson must use the same member names.
 */
#include "player/UserInfoUser.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/BigNumber.h"
#include "core/ExtensionMethods.h"
#include "core/InventoryItemInfo.h"
#include "core/PlainText.h"
#include "data/DatabaseStage/StageData.h"
#include "data/DatabaseUser/PlayerExpData.h"
#include "data/DatabaseUser/UserTierData.h"
#include "engine/Log.h"
#include "player/BigAmount.h"
#include "player/NeighbourServices.h"
#include "player/RecordChanges.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"

namespace {

// Row id passed to RecordTables::CommonValue for the stat points granted per level gained.
constexpr int kStatPointsPerLevelRow = 19;

template <class E>
struct EnumName {
  E value;
  const char* name;
};

// These names are the keys of destructionUserInfo in the saved record, so changing one makes
// ParseEnumKey reject records already written with it. They must stay lower case, because
// SameLetters lowers only the key.
const std::vector<EnumName<E_Destruction>>& DestructionNames() {
  static const std::vector<EnumName<E_Destruction>> names = {
      {E_Destruction::gold, "gold"}, {E_Destruction::exp, "exp"}, {E_Destruction::stone, "stone"}};
  return names;
}

const std::vector<EnumName<E_Attribute>>& AttributeNames() {
  static const std::vector<EnumName<E_Attribute>> names = {{E_Attribute::none, "none"},
                                                           {E_Attribute::red, "red"},
                                                           {E_Attribute::blue, "blue"},
                                                           {E_Attribute::green, "green"}};
  return names;
}

// The value's name; a value without one is written as its number, as the
// key reader accepts.
template <class E>
std::string NameOf(const std::vector<EnumName<E>>& names, E value) {
  // A linear search is enough for these few entries. A value outside the table, say 7, is written
  // as "7", which ParseEnumKey turns back into the same value.
  for (const auto& entry : names)
    if (entry.value == value) return entry.name;
  return std::to_string(static_cast<int>(value));
}

// Only the first argument is lowered, so b has to be lower case already or it can never match.
bool SameLetters(const std::string& a, const char* b) {
  return PlainText::AsciiLower(a) == b;
}

// Keys are value names; the decimal number of a value is accepted too.
template <class E>
E ParseEnumKey(const std::vector<EnumName<E>>& names, const std::string& key,
               const std::string& path) {
  for (const auto& entry : names)
    if (SameLetters(key, entry.name)) return entry.value;
  // At most nine digits are accepted, so the largest key, 999999999, fits an int and stoi cannot
  // overflow. The number is cast without a check that the enum names it. Signs, spaces and an
  // empty key fall through to the failure below.
  if (!key.empty() && std::all_of(key.begin(), key.end(), ::isdigit) && key.size() < 10)
    return static_cast<E>(std::stoi(key));
  RecordJson::Fail(path, "unknown dictionary key \"" + key + "\"");
}

}  // namespace

// Indexing alone inserts a default entry. FromJson starts from this constructor too, so the three
// kinds exist even when the record lacks them.
UserInfoUser::UserInfoUser() {
  destructionUserInfo[E_Destruction::gold];
  destructionUserInfo[E_Destruction::exp];
  destructionUserInfo[E_Destruction::stone];
}

std::shared_ptr<DatabaseUser::UserTierData> UserInfoUser::nowTierData() const {
  auto row = RecordTables::UserTier(userTier);
  if (!row) engine::Log::Error("user tier row missing: " + std::to_string(userTier));
  return row;
}

BigInteger* UserInfoUser::BigBalance(E_Currency currency) {
  // Reuses the const overload so the currency mapping exists once. Casting const away is valid
  // because this overload is only chosen on a non-const object.
  return const_cast<BigInteger*>(static_cast<const UserInfoUser*>(this)->BigBalance(currency));
}

const BigInteger* UserInfoUser::BigBalance(E_Currency currency) const {
  // A currency added here becomes usable in AddCurrency, IsPurchasable and the text methods at
  // once. Mileage and Stat must stay out of it: they are ints, and the null result is what marks
  // them as not big.
  switch (currency) {
    case E_Currency::Dia:
      return &diaCount;
    case E_Currency::Gold:
      return &goldCount;
    case E_Currency::EquipmentEnchantStone:
      return &equipmentEnchantStoneCount;
    case E_Currency::RedEnchantStone:
      return &redEnchantStoneCount;
    case E_Currency::BlueEnchantStone:
      return &blueEnchantStoneCount;
    case E_Currency::GreenEnchantStone:
      return &greenEnchantStoneCount;
    case E_Currency::Pearl:
      return &pearlCount;
    case E_Currency::Scroll:
      return &scrollCount;
    case E_Currency::Exp:
      return &nowExp;
    case E_Currency::Dice:
      return &diceCount;
    default:
      return nullptr;
  }
}

void UserInfoUser::AddCurrency(E_Currency currency, int amount) {
  AddCurrency(currency, BigInteger(amount));
}

void UserInfoUser::AddCurrency(E_Currency currency, const BigInteger& amount) {
  switch (currency) {
    case E_Currency::Dia:
    case E_Currency::Pearl:
      *BigBalance(currency) += amount;
      RecordChanges::CurrencyChanged(currency);
      return;
    case E_Currency::Exp:
      // AddExp sends its own change report, so returning here avoids a second one from the end of
      // this method.
      AddExp(amount);
      return;
    case E_Currency::Mileage:
    case E_Currency::Stat: {
      int& balance = currency == E_Currency::Mileage ? mileageCount : statPointCount;
      // The sum is formed as a BigInteger, so it cannot overflow before the range check. A balance
      // of 2147483647 plus 1 gives no int, and the method returns with the old balance and without
      // a report.
      std::optional<int> sum = BigAmount::ToInt(BigInteger(balance) + amount);
      if (!sum) {
        engine::Log::Error("AddCurrency: " + std::to_string(static_cast<int>(currency)) +
                           " would leave the int range; amount " + amount.ToString() + " refused");
        return;
      }
      balance = *sum;
      break;
    }
    default:
      if (BigInteger* balance = BigBalance(currency)) *balance += amount;
      break;
  }
  RecordChanges::CurrencyChanged(currency);
}

bool UserInfoUser::IsPurchasableInBi(E_Currency currency, const BigInteger& count) const {
  const BigInteger* balance = BigBalance(currency);
  // Mileage and Stat end up here as well, since BigBalance has no pointer for them; use
  // IsPurchasable for those.
  if (!balance) {
    engine::Log::Error("형식이 잘못되었습니다. 노멀 int를 사용하세요");
    return false;
  }
  return *balance >= count;
}

// The int balances are compared directly, the rest as BigInteger. Having exactly count is enough,
// and a currency without a balance gives false with no log entry, unlike IsPurchasableInBi.
bool UserInfoUser::IsPurchasable(E_Currency currency, int count) const {
  if (currency == E_Currency::Mileage) return mileageCount >= count;
  if (currency == E_Currency::Stat) return statPointCount >= count;
  const BigInteger* balance = BigBalance(currency);
  return balance && *balance >= BigInteger(count);
}

std::string UserInfoUser::GetString(E_Currency currency) const {
  // The int balances are answered first because BigBalance returns null for them and they would
  // otherwise reach the error below.
  if (currency == E_Currency::Mileage)
    return ExtensionMethods::GroupThousands(std::to_string(mileageCount));
  if (currency == E_Currency::Stat)
    return ExtensionMethods::GroupThousands(std::to_string(statPointCount));
  if (const BigInteger* balance = BigBalance(currency))
    return ExtensionMethods::GroupThousands(balance->ToString());
  engine::Log::Error("그런 재화없으.");
  return "0";
}

std::string UserInfoUser::GetDividedString(E_Currency currency) const {
  if (currency == E_Currency::Mileage)
    return BigNumber::GetBigIntegerStringForKorean(BigInteger(mileageCount));
  if (currency == E_Currency::Stat)
    return BigNumber::GetBigIntegerStringForKorean(BigInteger(statPointCount));
  if (const BigInteger* balance = BigBalance(currency))
    return BigNumber::GetBigIntegerStringForKorean(*balance);
  engine::Log::Error("그런 재화없으.");
  return "0";
}

void UserInfoUser::AddExp(int exp) {
  AddExp(BigInteger(exp));
}

void UserInfoUser::AddExp(const BigInteger& exp) {
  // Both counters grow by the same amount, but RaiseLevels subtracts only from nowExp, so totalExp
  // keeps the experience already spent on levels.
  totalExp += exp;
  nowExp += exp;
  // The experience bar listens for this.
  RecordChanges::CurrencyChanged(E_Currency::Exp);
}

// Each pass pays for one level. At level 3 with 250 experience and needs of 100, 120 and 200 for
// levels 4, 5 and 6, the first two are paid, leaving level 5 with 30. Nothing is reported or saved
// here, and the returned rewards are not yet added to any balance, so the caller must do that.
std::optional<UserInfoUser::LevelGain> UserInfoUser::RaiseLevels() {
  const int oldLevel = nowLevel;
  // The stat-point entry is created first with count 0, which fixes its place at index 0 for the
  // additions below and lets a stat reward from the table merge into it.
  std::vector<InventoryItemInfo> rewards{InventoryItemInfo(static_cast<int>(E_Currency::Stat), 0)};
  const BigInteger statPointsPerLevel =
      BigInteger(static_cast<int>(RecordTables::CommonValue(kStatPointsPerLevelRow)));
  // The row of the next level holds the price of reaching it, so a missing row is the level cap.
  // nowExp is then left as it is and can keep growing.
  while (auto row = RecordTables::LevelupData(nowLevel + 1)) {
    BigInteger need;
    if (!BigInteger::TryParse(row->exp_need, need)) {
      engine::Log::Error("LevelUp: level " + std::to_string(nowLevel + 1) +
                         " has no experience number: \"" + row->exp_need + "\"");
      // A price that is not a number ends the climb at this level; levels already gained in
      // earlier passes keep their rewards.
      break;
    }
    // Having exactly the needed amount is enough and leaves nowExp at 0. This test comes before
    // any change, so an uncovered level alters nothing.
    if (need > nowExp) break;
    nowExp -= need;
    nowLevel += 1;
    rewards[0].count += statPointsPerLevel;
    for (const auto& reward : row->level_up_reward) {
      if (!reward) continue;
      bool merged = false;
      for (InventoryItemInfo& entry : rewards) {
        // Entries are unique by idx because a reward is appended only when no entry matched, so at
        // most one entry takes the count. Two levels giving 10 and 15 of the same item produce one
        // entry of 25.
        if (entry.idx != reward->idx) continue;
        entry.count += reward->count;
        merged = true;
      }
      if (!merged) rewards.push_back(*reward);
    }
  }
  // Level and experience change only together, so an unchanged level means the whole record is as
  // it was.
  if (nowLevel == oldLevel) return std::nullopt;
  return LevelGain{oldLevel, std::move(rewards)};
}

int UserInfoUser::GetSlotOpenLevel(int slotCount) {
  // Common rows 10 to 17 hold the opening levels of slots 1 to 8: slot 3 reads row 12. The clamp
  // keeps other counts on the nearest end, so 0 reads row 10 and 9 reads row 17.
  return static_cast<int>(RecordTables::CommonValue(std::clamp(slotCount + 9, 10, 17)));
}

int UserInfoUser::OpenSlotsAt(int level) {
  // Searching downward makes the first hit the greatest count. If slots 3 and 4 open at levels 20
  // and 30 and the later ones higher still, level 25 fails for 8 to 4 and returns 3.
  for (int k = 8; k >= 1; --k)
    if (level >= GetSlotOpenLevel(k)) return k;
  return 0;
}

void UserInfoUser::RefreshCardSlotOpen() {
  int open = OpenSlotsAt(nowLevel);
  // A record starts with two open slots, so a level that opens fewer must not take them away. The
  // change is not reported here; a caller that wants it saved has to see to that.
  if (open > openSlotCount) openSlotCount = open;
}

std::shared_ptr<DatabaseStage::StageData> UserInfoUser::GetGoalStage() const {
  return RecordTables::Stage(highestStage);
}

// Every member name here is read back by FromJson under the same spelling, so a new field needs a
// line in both. Balances that can outgrow an int go through BigMember and are read with ReadBig.
void UserInfoUser::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Member("userID", userID);
  w.Member("server", server);
  w.Member("accountType", accountType);
  w.Member("displayName", displayName);
  w.Member("deviceId", deviceId);
  w.Member("nowLevel", nowLevel);
  w.Member("userTier", userTier);
  w.Member("lastRewardedTierLevel", lastRewardedTierLevel);
  w.Member("lastRewardedTierDate", lastRewardedTierDate);
  w.Member("mileageCount", mileageCount);
  w.Member("statPointCount", statPointCount);
  w.Key("destructionUserInfo");
  w.BeginObject();
  // Entries are keyed by name rather than by number, so the enum can be renumbered without
  // changing the meaning of a named key.
  for (const auto& [kind, info] : destructionUserInfo) {
    w.Key(NameOf(DestructionNames(), kind));
    info.Write(w);
  }
  w.EndObject();
  w.Key("attributeStoneHighScore");
  w.BeginObject();
  for (const auto& [attribute, score] : attributeStoneHighScore)
    w.Member(NameOf(AttributeNames(), attribute), score);
  w.EndObject();
  w.Member("lastPlayStage", lastPlayStage);
  w.Member("highestStage", highestStage);
  w.Member("sweepAdTodayCount", sweepAdTodayCount);
  w.Member("sweepDiaTodayCount", sweepDiaTodayCount);
  w.Member("lastSweepDate", lastSweepDate);
  w.Member("nowTroop", nowTroop);
  w.Member("openSlotCount", openSlotCount);
  w.Member("serverAccessDate", serverAccessDate);
  w.Member("saveDate", saveDate);
  w.Member("lastRaidDate", lastRaidDate);
  w.Member("raidTodayCount", raidTodayCount);
  w.Member("profileImagePath", profileImagePath);
  w.Member("lastDailyQuestInitDate", lastDailyQuestInitDate);
  w.Member("lastAttendanceDate", lastAttendanceDate);
  w.Member("attendanceCount", attendanceCount);
  w.Member("version", version);
  w.BigMember("totalExp", totalExp);
  w.BigMember("nowExp", nowExp);
  w.BigMember("goldCount", goldCount);
  w.BigMember("diaCount", diaCount);
  w.BigMember("pearlCount", pearlCount);
  w.BigMember("equipmentEnchantStoneCount", equipmentEnchantStoneCount);
  w.BigMember("redEnchantStoneCount", redEnchantStoneCount);
  w.BigMember("blueEnchantStoneCount", blueEnchantStoneCount);
  w.BigMember("greenEnchantStoneCount", greenEnchantStoneCount);
  w.BigMember("scrollCount", scrollCount);
  w.BigMember("diceCount", diceCount);
  w.EndObject();
}

// Fills a default-built object, so the constructor's destruction entries are in place before any
// member is read. An object that is absent or null is skipped, while one of another JSON type is
// passed to RequireObject along with its path for the error.
UserInfoUser UserInfoUser::FromJson(const RecordJson::Json& json, const std::string& path) {
  using RJ = RecordJson;
  RJ::RequireObject(json, path);
  UserInfoUser u;
  RJ::Read(json, "userID", u.userID, path);
  RJ::Read(json, "server", u.server, path);
  RJ::Read(json, "accountType", u.accountType, path);
  RJ::Read(json, "displayName", u.displayName, path);
  RJ::Read(json, "deviceId", u.deviceId, path);
  RJ::Read(json, "nowLevel", u.nowLevel, path);
  RJ::Read(json, "userTier", u.userTier, path);
  RJ::Read(json, "lastRewardedTierLevel", u.lastRewardedTierLevel, path);
  RJ::Read(json, "lastRewardedTierDate", u.lastRewardedTierDate, path);
  RJ::Read(json, "mileageCount", u.mileageCount, path);
  RJ::Read(json, "statPointCount", u.statPointCount, path);
  if (const RJ::Json* destruction = RJ::Find(json, "destructionUserInfo");
      destruction && !destruction->is_null()) {
    std::string where = RJ::MemberPath(path, "destructionUserInfo");
    RJ::RequireObject(*destruction, where);
    for (const auto& [key, value] : destruction->items()) {
      // The path grows with each nested key, so a failure inside one entry names that entry and
      // not just the whole member.
      std::string entryPath = RJ::MemberPath(where, key);
      E_Destruction kind = ParseEnumKey(DestructionNames(), key, entryPath);
      // A null entry counts as a fresh default one. Set is used because gold, exp and stone
      // already exist from the constructor.
      u.destructionUserInfo.Set(kind, value.is_null()
                                          ? DestructionUserInfo()
                                          : DestructionUserInfo::FromJson(value, entryPath));
    }
  }
  if (const RJ::Json* scores = RJ::Find(json, "attributeStoneHighScore");
      scores && !scores->is_null()) {
    std::string where = RJ::MemberPath(path, "attributeStoneHighScore");
    RJ::RequireObject(*scores, where);
    for (const auto& [key, value] : scores->items()) {
      E_Attribute attribute = ParseEnumKey(AttributeNames(), key, RJ::MemberPath(where, key));
      // Scores have no null case: each value goes straight to ToInt, with its own path for the
      // error text.
      u.attributeStoneHighScore.Set(attribute, RJ::ToInt(value, RJ::MemberPath(where, key)));
    }
  }
  RJ::Read(json, "lastPlayStage", u.lastPlayStage, path);
  RJ::Read(json, "highestStage", u.highestStage, path);
  RJ::Read(json, "sweepAdTodayCount", u.sweepAdTodayCount, path);
  RJ::Read(json, "sweepDiaTodayCount", u.sweepDiaTodayCount, path);
  RJ::Read(json, "lastSweepDate", u.lastSweepDate, path);
  RJ::Read(json, "nowTroop", u.nowTroop, path);
  RJ::Read(json, "openSlotCount", u.openSlotCount, path);
  RJ::Read(json, "serverAccessDate", u.serverAccessDate, path);
  RJ::Read(json, "saveDate", u.saveDate, path);
  RJ::Read(json, "lastRaidDate", u.lastRaidDate, path);
  RJ::Read(json, "raidTodayCount", u.raidTodayCount, path);
  RJ::Read(json, "profileImagePath", u.profileImagePath, path);
  RJ::Read(json, "lastDailyQuestInitDate", u.lastDailyQuestInitDate, path);
  RJ::Read(json, "lastAttendanceDate", u.lastAttendanceDate, path);
  RJ::Read(json, "attendanceCount", u.attendanceCount, path);
  RJ::Read(json, "version", u.version, path);
  RJ::ReadBig(json, "totalExp", u.totalExp, path);
  RJ::ReadBig(json, "nowExp", u.nowExp, path);
  RJ::ReadBig(json, "goldCount", u.goldCount, path);
  RJ::ReadBig(json, "diaCount", u.diaCount, path);
  RJ::ReadBig(json, "pearlCount", u.pearlCount, path);
  RJ::ReadBig(json, "equipmentEnchantStoneCount", u.equipmentEnchantStoneCount, path);
  RJ::ReadBig(json, "redEnchantStoneCount", u.redEnchantStoneCount, path);
  RJ::ReadBig(json, "blueEnchantStoneCount", u.blueEnchantStoneCount, path);
  RJ::ReadBig(json, "greenEnchantStoneCount", u.greenEnchantStoneCount, path);
  RJ::ReadBig(json, "scrollCount", u.scrollCount, path);
  RJ::ReadBig(json, "diceCount", u.diceCount, path);
  return u;
}

void UserInfoUser::ReachStage(int stageIdx) {
  // Replaying the highest stage or an earlier one stops here, so it triggers neither a report nor
  // the save that comes with it.
  if (stageIdx <= highestStage) return;
  highestStage = stageIdx;
  RecordChanges::Changed(RecordChangeKind::progress);
}

void UserInfoUser::SetLastPlayStage(int stageIdx) {
  lastPlayStage = stageIdx;
  // Unlike ReachStage, this accepts a lower stage and uses ChangedLater, so frequent stage changes
  // do not each ask for a save of their own.
  RecordChanges::ChangedLater(RecordChangeKind::progress);
}

void UserInfoUser::SetDisplayName(const std::string& name) {
  // After this the optional holds a value even for an empty name; no method here sets it back to
  // none.
  displayName = name;
  RecordChanges::Changed(RecordChangeKind::profile);
}

void UserInfoUser::SetProfileImage(const std::string& path) {
  profileImagePath = path;
  RecordChanges::Changed(RecordChangeKind::profile);
}

void UserInfoUser::SetNowTroop(int troop) {
  nowTroop = troop;
  // Reported as a troop change rather than a profile change, so listeners can tell the two apart.
  // The index is stored without a range check.
  RecordChanges::Changed(RecordChangeKind::troop);
}
