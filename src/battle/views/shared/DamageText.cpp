#include "battle/views/shared/DamageText.h"

#include <algorithm>

#include "core/BigNumber.h"

std::string DamageText::ShortForm(const BigInteger& amount) {
  std::string text = BigNumber::GetBigIntegerStringForNormal(BigInteger::Abs(amount).ToString());
  // Units run out at O (10^60); bigger amounts are still read in Os, never as a mark.
  std::replace(text.begin(), text.end(), '!', 'O');
  return text;
}
