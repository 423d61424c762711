/*
 * Writes a snapshot of the player's state into a JSON record that the caller has begun. The values
 * are read from the user record, the StatusManager and the card table at the moment of the call,
 * and a key already present is overwritten. Without a user record nothing is added; without a
 * StatusManager only the powers and stats are left out.
 */
#include "battle/rules/shared/PlayDataRecord.h"

#include <string>

#include "core/DateTime.h"
#include "data/DatabaseCard/CardData.h"
#include "data/EquipmentInfo.h"
#include "data/TableDataManager.h"
#include "player/CardInfo.h"
#include "player/E_Currency.h"
#include "player/E_InventoryItemType.h"
#include "player/StatusManager.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"

namespace {

// Commas go between parts only: 3, 0 and 5 give "3,0,5", and no parts give an empty string.
// Nothing is escaped, which is enough for the plain numbers joined here.
std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
  return out;
}

}  // namespace

// The record has to be an object or null, since indexing any other JSON value by key throws. New
// keys keep the order in which they are assigned here.
void PlayDataRecord::Complete(nlohmann::ordered_json& data, const std::string& userId) {
  UserInfoManager* records = UserInfoManager::Instance();
  if (!records || !records->userInfo()) return;
  UserInfo& info = *records->userInfo();
  data["user_id"] = userId;
  data["stage"] = info.user.highestStage;
  data["level"] = info.user.nowLevel;
  data["tier"] = info.user.userTier;
  data["create_date"] = DateTime::UtcNow().ToIsoString();
  UserInfo::Inventory::TroopInfo& troop = info.inventory.GetNowTroop();
  data["leader"] = troop.leader;
  std::vector<std::string> levels;
  for (int level : info.training.leaderSkillLevels) levels.push_back(std::to_string(level));
  data["leader_skill_level"] = Join(levels);
  // The rank is the last two digits of the id, so 1207 gives 7. It is written even when the
  // inventory has no such item; the level is then 0.
  auto equipped = [&](E_InventoryItemType kind, int id, const char* rank, const char* level) {
    data[rank] = id % 100;
    EquipmentInfo* owned = info.inventory.GetInventoryItem(kind, id);
    data[level] = owned ? owned->level : 0;
  };
  equipped(E_InventoryItemType::weapon, info.inventory.equippedWeapon, "equip_weapon_rank",
           "equip_weapon_level");
  equipped(E_InventoryItemType::horse, info.inventory.equippedHorse, "equip_horse_rank",
           "equip_horse_level");
  if (StatusManager::Exists()) {
    const StatusManager& s = *StatusManager::Instance();
    using S = E_Status;
    using C = E_CalculatedStatus;
    data["attack_damage"] = s.nowAttackPowerReal.ToString();
    data["health_power"] = s.nowHealthPowerReal.ToString();
    data["critical_rate"] = s.GetBuffValue(S::criticalRateIncrease);
    // The stat holds an increase and the log a multiplier, so 0.5 is written as 1.5. Keys without
    // the + 1 carry the stat as it stands.
    data["critical_damage"] = s.GetBuffValue(S::criticalDamageIncrease) + 1;
    data["fatal_rate"] = s.GetBuffValue(S::fatalRateIncrease);
    data["fatal_damage"] = s.GetBuffValue(S::fatalDamageIncrease) + 1;
    data["weakness_damage"] = s.GetBuffValue(C::weaknessDamage);
    data["normal_attack_damage"] = s.GetBuffValue(C::normalAttackDamage) + 1;
    data["red_attack_damage"] = s.GetBuffValue(C::attackDamageFire) + 1;
    data["blue_attack_damage"] = s.GetBuffValue(C::attackDamageWater) + 1;
    data["green_attack_damage"] = s.GetBuffValue(C::attackDamageNature) + 1;
    data["attack_damage_reduce"] = s.GetBuffValue(S::attackDamageReduce);
    data["active_skill_cooltime_reduce"] = s.GetBuffValue(S::activeSkillCooltimeReduce);
    data["normal_enemy_health_power_reduce"] = s.GetBuffValue(S::normalEnemyHealthPowerReduce);
    data["boss_enemy_health_power_reduce"] = s.GetBuffValue(S::bossEnemyHealthPowerReduce);
    data["move_speed"] = s.GetBuffValue(C::moveSpeed);
    data["attack_speed"] = s.GetBuffValue(C::attackSpeed);
  }
  const std::pair<const char*, E_Currency> balances[] = {
      {"pearl", E_Currency::Pearl},
      {"dia", E_Currency::Dia},
      {"gold", E_Currency::Gold},
      {"mileage", E_Currency::Mileage},
      {"equipment_stone", E_Currency::EquipmentEnchantStone},
      {"red_stone", E_Currency::RedEnchantStone},
      {"blue_stone", E_Currency::BlueEnchantStone},
      {"green_stone", E_Currency::GreenEnchantStone},
      {"scroll", E_Currency::Scroll},
      {"stat", E_Currency::Stat},
      {"dice", E_Currency::Dice}};
  for (const auto& [key, currency] : balances) data[key] = info.user.GetString(currency);
  std::vector<std::string> ids, grades, cardLevels;
  // Empty slots are skipped, so a place in the lists is not a slot number; entries at the same
  // place in the three lists belong to one card.
  for (int slot = 0; slot < UserInfo::Inventory::TroopInfo::kSlotCount; ++slot) {
    CardInfo* card = info.inventory.GetCardInNowTroop(slot);
    if (!card) continue;
    ids.push_back(std::to_string(card->idx));
    auto row =
        TableDataManager::Instance() ? TableDataManager::Instance()->GetCard(card->idx) : nullptr;
    // A card without a table row still adds a grade of 0, because leaving it out would shift the
    // later grades against their ids.
    grades.push_back(std::to_string(row ? row->grade : 0));
    cardLevels.push_back(std::to_string(card->level));
  }
  data["card_idx"] = Join(ids);
  data["card_grade"] = Join(grades);
  data["card_level"] = Join(cardLevels);
}
