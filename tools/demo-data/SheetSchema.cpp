/*
 * Holds the expected column layout of each sheet as one constant table, with a row for each pair
 * of table set and sheet. Layouts shared by several sheets are kept once as named strings above
 * the table, and the other layouts are written out in their rows. All() builds the table on its
 * first call and hands out a read-only reference to it afterwards. Nothing here parses or compares
 * the column strings; a caller has to split them at the commas and then at the colon.
 */
#include "SheetSchema.h"

namespace demodata {

namespace {

// Shared by four sheets of DatabaseGacha: CardGachaData, HorseGachaData, TreasureGachaData and
// WeaponGachaData. An edit here changes the expected header of all four, so their CSV sources have
// to change together. A column needed by one of them alone calls for a separate string in that
// sheet's row.
const char* kGachaPrize = "idx:int,box_idx:int,item_idx:int,item_rate:int";
// Shared by HorseLevelData and WeaponLevelData: 18 columns, made of six general ones, three
// own_stat pairs and three equip_stat pairs. The compiler joins the adjacent literals without a
// separator, so each piece except the last has to end in a comma. Without the comma after
// awakeup_rate:int, the text would read "awakeup_rate:intown_stat1:int" and two columns would
// merge into one. The same holds for the split strings in the table below.
const char* kEquipLevel =
    "idx:int,rank:int,level:int,currency_type:int,currency_value:int,awakeup_rate:int,"
    "own_stat1:int,own_stat1_value:float,own_stat2:int,own_stat2_value:float,"
    "own_stat3:int,own_stat3_value:float,equip_stat1:int,equip_stat1_value:float,"
    "equip_stat2:int,equip_stat2_value:float,equip_stat3:int,equip_stat3_value:float";
// Shared by the three stage sheets of DatabaseDestructionBattle, for exp, gold and stone. The drop
// amount is an int while enemy_hp is declared as a string, so the two cells of a row are not held
// to the same type.
const char* kDestruction = "idx:int,item_drop_amount:int,enemy_hp:string";
// Shared by DailyQuest and NormalQuest. MainQuest is not covered: it starts with its own idx
// column, has no order column and adds title and explanation columns, so it spells out its layout
// in the table. Here the first column is quest_idx, with no plain idx before it.
const char* kQuestList =
    "quest_idx:int,order:int,quest_count:int,quest_reward_idx:int,quest_reward_amount:int";

}  // namespace

// The returned reference stays valid until the program's static objects are destroyed, so callers
// may keep pointers to rows. The vector is const and does not grow after it is built, which means
// no later call can move those rows.
const std::vector<SheetSchema>& SheetSchema::All() {
  // A function-local static is built once, on the first call, and the language makes that safe
  // when several threads arrive together. Each row is filled by position as table set, sheet,
  // columns; all three are strings, so swapped values would still compile. The rows run
  // alphabetically by table set and then by sheet, which makes a gap easy to spot. In CommonData,
  // "idx:int,key:string,value:float" puts key at position 1 and value at position 2, so a column
  // inserted after idx would shift both.
  static const std::vector<SheetSchema> sheets = {
      {"Database", "CommonData", "idx:int,key:string,value:float"},
      {"Database", "InventoryItemData", "idx:int,name_idx:int,type:int"},
      {"Database", "StatusData",
       "idx:int,name_idx:int,default_value:float,display_string:int,display_type:int"},
      {"Database", "StringData", "idx:int,ko:string,en:string,zhcn:string,zhtw:string,ja:string"},
      {"DatabaseAttributeStoneBattle", "BattleData", "key:string,value:float"},
      {"DatabaseCard", "CardData",
       "idx:int,name_string_idx:int,skill_idx:int,nationality:int,attribute:int,grade:int,"
       "status_idx:int,own_value_start:float,own_value_levelup:float,"
       "character_img_name:string,character_small_img_name:string,stamp_group_idx:int"},
      {"DatabaseCard", "CardGradeData",
       "idx:int,grade:int,enforcement:int,card_max_level:int,enforcement_price:int,"
       "enforcement_card_price:int"},
      {"DatabaseCard", "CardLevelData", "idx:int,grade:int,level:int,levelup_currency_amount:int"},
      {"DatabaseCard", "CollectionData",
       "idx:int,name_string_idx:int,card_idx:List<int>,buff_idx:int,buff_start_value:float,"
       "buff_increase_value:float"},
      {"DatabaseDestructionBattle", "DestructionBattleExpStageData", kDestruction},
      {"DatabaseDestructionBattle", "DestructionBattleGoldStageData", kDestruction},
      {"DatabaseDestructionBattle", "DestructionBattleStoneStageData", kDestruction},
      {"DatabaseEquipment", "EquipGradeData",
       "idx:int,grade:int,enforcement:int,max_level:int,enforcement_price:int"},
      {"DatabaseEquipment", "EquipmentCollectionData",
       "idx:int,name_string_idx:int,equip_idx:List<int>,buff_idx:int,buff_start_value:float,"
       "buff_increase_value:float"},
      {"DatabaseEquipment", "HorseData", "idx:int,rank:int,name_idx:int"},
      {"DatabaseEquipment", "HorseLevelData", kEquipLevel},
      {"DatabaseEquipment", "WeaponData", "idx:int,rank:int,name_idx:int"},
      {"DatabaseEquipment", "WeaponLevelData", kEquipLevel},
      {"DatabaseGacha", "CardGachaData", kGachaPrize},
      {"DatabaseGacha", "CardGachaLevelData",
       "idx:int,card_gacha_levelup_count:int,card_gacha_levelup_reward_idx:int,"
       "card_gacha_levelup_reward_amount:int"},
      {"DatabaseGacha", "CardMergeData", "idx:int,base_grade:int,result_grade:int,rate:int"},
      {"DatabaseGacha", "HorseGachaData", kGachaPrize},
      {"DatabaseGacha", "HorseGachaLevelData",
       "idx:int,horse_gacha_levelup_count:int,horse_gacha_levelup_reward_idx:int,"
       "horse_gacha_levelup_reward_amount:int"},
      {"DatabaseGacha", "StampAbilityData",
       "idx:int,group_idx:int,status_idx:int,status_unit:float,result_value:list<float>"},
      {"DatabaseGacha", "StampProbabilityData",
       "idx:int,group_idx:int,grade_idx:int,probability_value:int"},
      {"DatabaseGacha", "TreasureGachaData", kGachaPrize},
      {"DatabaseGacha", "WeaponGachaData", kGachaPrize},
      {"DatabaseGacha", "WeaponGachaLevelData",
       "idx:int,weapon_gacha_levelup_count:int,weapon_gacha_levelup_reward_idx:int,"
       "weapon_gacha_levelup_reward_amount:int"},
      {"DatabaseQuest", "DailyQuest", kQuestList},
      {"DatabaseQuest", "MainQuest",
       "idx:int,quest_idx:int,quest_count:int,main_quest_title_idx:int,"
       "main_quest_explain_idx:int,quest_mini_string_idx:int,quest_reward_idx:int,"
       "quest_reward_amount:int"},
      {"DatabaseQuest", "NormalQuest", kQuestList},
      {"DatabaseQuest", "QuestData",
       "idx:int,quest_name_string_idx:int,quest_explain_string_idx:int,daily:int,normal:int"},
      {"DatabaseSkill", "LeaderSkillData",
       "idx:int,level_up_number:int,type:int,name_string_idx:int,"
       "level_limit_by_tier_idxs:List<int>,tooltip_string_idx:int,cooltime_second:float,"
       "probability_10000:float,skill_effect_type:int,target_type:int,attribute_type:int,"
       "condition_range:int,effect_range:int,repeat_count:int,repeat_interval:float,"
       "buff_duration_time:float,buff_idx:List<int>,skill_coefficient:list<float>,"
       "levelup_coefficient:list<float>,levelup_buff_duration_time:float,"
       "levelup_buff_duration_max:float,skill_filename:string,effect_number:int,"
       "effect_parent:int,skill_icon:string,sound_name:string"},
      {"DatabaseSkill", "LeaderSkillLevelUpData",
       "level:int,currency_value1:int,currency_value2:int,currency_value3:int,"
       "currency_value4:int,currency_value5:int"},
      {"DatabaseSkill", "SkillData",
       "idx:int,name_string_idx:int,tooltip_string_idx:int,skill_effect_type:int,"
       "target_type:int,attribute_type:int,condition_range:int,effect_range:int,"
       "collision_count:int,projectile_count:int,projectile_interval:float,repeat_count:int,"
       "repeat_interval:float,skill_coefficient:float,levelup_coefficient:float,buff_idx:int,"
       "buff_duration_time:float,cooltime_second:float,effect_number:int,effect_parent:int,"
       "skill_icon:string,sound_name:string"},
      {"DatabaseStage", "ChapterData",
       "idx:int,name_string_idx:int,name_sub_string_idx:int,map_number:int,"
       "character_img_name:string,start_webtoon:List<string>,end_webtoon:List<string>,"
       "bgcolor:int"},
      {"DatabaseStage", "EnemyData",
       "idx:int,chapter:int,stage:int,group_idx:int,rank:int,name_string_idx:int,attribute:int,"
       "grade:int,nationality:int,atk:string,hp:string,spd:float,character_img1_name:string,"
       "character_img2_name:string,character_img3_name:string"},
      {"DatabaseStage", "ItemDrop",
       "idx:int,drop_idx:int,currency_type:int,item_drop_min:int,item_drop_max:int,"
       "item_drop_rate:float"},
      {"DatabaseStage", "RaidData",
       "idx:int,name_string_idx:int,name_sub_string_idx:int,appear_day:int,attribute:int,"
       "base_atk:int,atk_increase:float,atk_spd:float,skill_idx:int,skill_increase:float,"
       "character_img_name:string"},
      {"DatabaseStage", "RaidRewardData",
       "idx:int,ranking_min:int,ranking_max:int,currency_type:int,reward_amount:int"},
      {"DatabaseStage", "StageData",
       "idx:int,chapter:int,stage:int,group_idx:int,normal_enemy_count:int,"
       "enemy_wave_count:int,boss_enemy_count:int,gold_drop_min:int,gold_drop_max:int,"
       "exp_drop:int,item_drop_idx:int,first_clear_reward:int,sweep_count:int,"
       "afk_gold_amount:int,afk_exp_amount:int"},
      {"DatabaseStage", "TierBattleData",
       "idx:int,tier:int,group_idx:int,wave:int,normal_enemy_count:int,boss_enemy_count:int,"
       "map_number:int"},
      {"DatabaseStage", "TierBattleEnemyData",
       "idx:int,group_idx:int,rank:int,name_string_idx:int,attribute:int,grade:int,"
       "nationality:int,atk:string,hp:string,spd:float,character_img1_name:string,"
       "character_img2_name:string,character_img3_name:string"},
      {"DatabaseStore", "BattlePassData",
       "idx:int,type:int,pass_tier:int,list_count:int,premium_release_package_idx:int,"
       "reward_group_idx:int"},
      {"DatabaseStore", "BattlePassRewardData",
       "idx:int,pass_levelup_group_idx:int,level:int,goal_count:int,"
       "free_reward:InventoryItemInfo,premium_reward:InventoryItemInfo"},
      {"DatabaseStore", "StoreData",
       "idx:int,type:int,product_id:string,package_title:int,sell_price_type:int,"
       "sell_price_count:int,package_product:List<InventoryItemInfo>,sell_limit_type:int,"
       "sell_count:int,price_cash_aos:int,price_cash_ios:int,store_icon:string"},
      {"DatabaseTraining", "GrowthData",
       "idx:int,status_idx:int,levelup_growth_value:float,price:int,max_level:int"},
      {"DatabaseTraining", "StampData",
       "managed_idx:int,stamp_idx:int,status_slot:int,usertier_condition:int,"
       "stamp_group_idx:int"},
      {"DatabaseTraining", "TrainingData",
       "idx:int,status_idx:int,levelup_training_value:float,basic_price:int,"
       "levelup_price_multiplier:float,levelup_price_increase_max_level:int,max_level:int"},
      {"DatabaseTreasure", "TreasureData",
       "idx:int,group_idx:int,name_string_idx:int,buff_idx:int,description_string_idx:int,"
       "stat1_value:float,increase_value:float,max_level:int,level_up_rate_decrease:float"},
      {"DatabaseUser", "LeaderData",
       "idx:int,type:int,grade:int,name:int,attribute:int,skill1_idx:int,skill2_idx:int,"
       "skill3_idx:int,skill4_idx:int,skill5_idx:int,character_img_name:string,"
       "character_small_img_name:string"},
      {"DatabaseUser", "PlayerExpData",
       "idx:int,exp_accumalated:string,exp_need:string,level_up_reward:List<InventoryItemInfo>"},
      {"DatabaseUser", "UserTierData",
       "idx:int,starlevel:int,leader1_idx:int,leader2_idx:int,leader3_idx:int,"
       "Status1_idx:int,value1:float,Status2_idx:int,value2:float,name_idx:int,"
       "explain_idx:int,tier_reward:List<InventoryItemInfo>"},
  };
  // Type names are part of the text and their letter case differs: lists of int, string and
  // InventoryItemInfo are written List<...>, while lists of float are written list<float>. Column
  // names are just as literal, as in Status1_idx with its capital. A plain string comparison sees
  // these differences, so tidying a spelling here changes what is expected of the source. Nor may
  // a reader assume that idx comes first: BattleData starts with key, LeaderSkillLevelUpData with
  // level and StampData with managed_idx.
  return sheets;
}

}  // namespace demodata
