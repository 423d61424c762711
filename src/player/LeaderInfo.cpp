/*
 * Resolves a leader type to its table row through the player's current tier: the type picks one of
 * the tier's three leader indexes, and that index is looked up in the leader table. Attribute,
 * name and picture go through data() on each call, so they follow a tier change without any
 * refresh, while the nation depends on the type alone.
 */
#include "player/LeaderInfo.h"

#include "data/DatabaseUser/LeaderData.h"
#include "data/DatabaseUser/UserTierData.h"
#include "engine/Log.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"

std::shared_ptr<DatabaseUser::LeaderData> LeaderInfo::data() const {
  const UserInfo::User* user = UserInfoManager::user();
  if (!user) return nullptr;
  auto tier = user->nowTierData();
  if (!tier) return nullptr;
  int leaderIdx = 0;
  switch (type) {
    case E_Leader::liu:
      leaderIdx = tier->leader1_idx;
      break;
    case E_Leader::cao:
      leaderIdx = tier->leader2_idx;
      break;
    case E_Leader::sun:
      leaderIdx = tier->leader3_idx;
      break;
    default:
      return nullptr;
  }
  auto row = RecordTables::Leader(leaderIdx);
  if (!row) engine::Log::Error("leader row missing: " + std::to_string(leaderIdx));
  return row;
}

// Without a row the getters answer with a neutral value, here none, so callers need no null check.
E_Attribute LeaderInfo::attribute() const {
  auto row = data();
  return row ? static_cast<E_Attribute>(row->attribute) : E_Attribute::none;
}

std::string LeaderInfo::name() const {
  auto row = data();
  return row ? RecordTables::LocalString(row->name) : "";
}

std::string LeaderInfo::imgName() const {
  auto row = data();
  return row ? row->character_img_name : "";
}

E_Nationality LeaderInfo::nationality() const {
  if (type == E_Leader::liu) return E_Nationality::chok;
  if (type == E_Leader::cao) return E_Nationality::we;
  return E_Nationality::oh;
}
