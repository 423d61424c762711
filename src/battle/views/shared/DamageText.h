#pragma once

#include <string>

#include "core/BigInteger.h"

// The floating number's short form of an amount: groups of ten thousand with unit letters
// (12345 reads 1A2345), the sign dropped. An amount past the last unit letter keeps that letter.
class DamageText {
 public:
  static std::string ShortForm(const BigInteger& amount);
};
