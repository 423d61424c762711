#pragma once

#include <string>

namespace DatabaseStore {
class StoreData;
}

// Buying a store product with diamonds or mileage: the limit check, the
// price, the contents, the limit count and the economy log, made as one
// change of the record and saved at once. Products of any other kind (paid
// with money, battle-pass packages) and products holding anything but
// currencies are not sold here and are refused before anything changes.
class StorePurchase {
 public:
  enum class Result { Bought, Unknown, NotSold, LimitReached, NotEnough };

  static constexpr int kDiamondRow = 5;
  static constexpr int kMileageRow = 4;
  static constexpr int kBoughtText = 210001;
  static constexpr int kNotEnoughText = 210007;
  static constexpr int kCannotBuyText = 210008;
  static constexpr int kGoldKeyRow = 101;

  static Result Buy(int productIdx);
  // The toast for a result.
  static int TextOf(Result result);
  // Whether the store sells the row: priced in diamonds or mileage, with
  // currencies only as its contents.
  static bool IsSold(const DatabaseStore::StoreData& row);
  // Purchases left in the current period for the limit label; a record of an
  // earlier day, week or month reads (and is set to) 0 purchases.
  static int Remaining(int productIdx);

 private:
  static void WriteLogs(const DatabaseStore::StoreData& row);
  static void GrantStoreBuff(int productIdx);
};
