#pragma once

// The main screens the popup manager opens by value.
enum class E_Popup {
  loading = 0,
  afkReward = 1,
  troop = 2,
  training = 3,
  equipment = 4,
  treasure = 5,
  collection = 6,
  quest = 7,
  attendance = 8,
  raid = 9,
  profile = 10,
  durationReward = 11,
  gacha = 12,
  mailBox = 13,
  advertisementBuff = 14,
  advertisementDia = 15,
  store = 16,
  battlePass = 17,
  setting = 18,
  levelUp = 19,
  sleepMode = 20,
};
