/*
 * Chooses descending for grade, level, the stats and count; a key not listed here falls through to
 * ascending.
 */
#include "app/SortData.h"

E_SortType SortData::GetDefaultType(E_SortBy by) {
  switch (by) {
    case E_SortBy::grade:
    case E_SortBy::level:
    case E_SortBy::hp:
    case E_SortBy::atk:
    case E_SortBy::speed:
    case E_SortBy::status_tong:
    case E_SortBy::status_mu:
    case E_SortBy::status_ji:
    case E_SortBy::count:
      return E_SortType::descending;
    default:
      return E_SortType::ascending;
  }
}
