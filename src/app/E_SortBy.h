#pragma once

// The key a card list is sorted by.
enum class E_SortBy : int {
  none = 0,
  cardNumber = 1,
  grade = 2,
  level = 3,
  attribute = 4,
  hp = 5,
  atk = 6,
  speed = 7,
  status_tong = 8,
  status_mu = 9,
  status_ji = 10,
  hero = 11,
  count = 12,
};
