#pragma once

// The layer of a card picture asked of the illustration manager.
enum class E_CardElement {
  NONE = 0,
  illust = 1,
  frame = 2,
  background = 3,
  attribute = 4,
  light = 5,
  grade = 6,
  nationality = 7,
  smallFrame = 8,
  frameWithoutLevel = 9,
  typeIcon = 10,
};
