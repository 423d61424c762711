#pragma once

#include "core/BigInteger.h"
#include "engine/Component.h"
#include "player/E_Currency.h"

class ScreenBuilder;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// A currency with its amount, as the top bar and the shops show it: a dark
// capsule with the currency's icon at the left, the amount in big-number
// text, and a plus button for buying more (hidden unless asked for).
class UI_CurrencyCell : public engine::Component {
 public:
  engine::Image* imgIcon = nullptr;
  engine::Text* textAmount = nullptr;
  engine::Button* btnPlus = nullptr;

  void Build(ScreenBuilder& ui);

  void SetCurrency(E_Currency currency, const BigInteger& amount);
  void SetAmount(const BigInteger& amount);
  void ShowPlus(bool show);

  E_Currency currency() const { return currency_; }

 private:
  E_Currency currency_ = E_Currency::Gold;
};
