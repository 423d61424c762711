/*
 * Switches a sort button's backdrop and direction marks; handles that are not set are skipped.
 */
#include "app/SortByUI.h"

void SortByUI::SetSort(bool isAscending) {
  if (backgroundImg) backgroundImg->SetActive(true);
  if (AscendingOn) AscendingOn->SetActive(isAscending);
  if (DecendingOn) DecendingOn->SetActive(!isAscending);
}

void SortByUI::SetInactive() {
  if (backgroundImg) backgroundImg->SetActive(false);
}
