#pragma once

// The kind of an item, which follows from its id's range.
enum class E_InventoryItemType {
  none = 0,
  currency = 1,
  leader = 2,
  card = 3,
  weapon = 4,
  book = 5,
  horse = 6,
  treasure = 7,
};
