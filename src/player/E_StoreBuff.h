#pragma once

// The permanent store buffs, indexing the record's storeBuffs.
enum class E_StoreBuff {
  buff1 = 0,
  buff2 = 1,
  buff3 = 2,
  buff4 = 3,
  buffAuto = 4,
};
