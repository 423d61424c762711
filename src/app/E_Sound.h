#pragma once

// Every sound the code plays by value. The value's name is its clip's name;
// values from 1000 up are music, the rest are effects.
enum class E_Sound {
  NONE = 0,
  Effect_BossAppear = 1,
  Effect_BossClear = 2,
  Effect_BossFail = 3,
  Effect_BossWarning = 4,
  Effect_ChangeSlot = 5,
  Effect_EquipHorse = 6,
  Effect_EquipWeapon = 7,
  Effect_FlipPage = 8,
  Effect_Gacha = 9,
  Effect_LevelUp = 10,
  Effect_ShopPurchase = 13,
  Effect_SlideOpen = 14,
  Effect_Tap = 15,
  Effect_Gacha_Start = 16,
  Effect_BossDeath = 17,
  Effect_CutScene = 18,
  Skill_Normal_1 = 100,
  Skill_Damage_1 = 501,
  BGM_Main_1 = 1001,
  BGM_Boss_1 = 1002,
  BGM_Dungeon_1 = 1003,
  BGM_Raid_1 = 1004,
  BGM_Tier_1 = 1005,
  BGM_Title_1 = 1006,
  BGM_Webtoon_1 = 1007,
};
