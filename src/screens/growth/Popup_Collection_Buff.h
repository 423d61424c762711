#pragma once

#include <vector>

#include "frame/ModalScreen.h"

class ScreenBuilder;
class UI_RelationBuffSetInPopup;
namespace DatabaseCard {
class CollectionData;
}
namespace DatabaseEquipment {
class EquipmentCollectionData;
}

// The table of a collection's bonus at each level, the collection's own
// level marked (none for a collection not started).
class Popup_Collection_Buff : public ModalScreen {
 public:
  static constexpr int kLineCount = 6;

  std::vector<UI_RelationBuffSetInPopup*> sets;

  void Build(ScreenBuilder& ui);
  void Show(const DatabaseCard::CollectionData& data, int level);
  void Show(const DatabaseEquipment::EquipmentCollectionData& data, int level);
  void OnClickConfirmBtn();
  void OnBackKey() override { OnClickConfirmBtn(); }
  // The marked line, -1 for none.
  int marked = -1;

 private:
  void Fill(int buffIdx, float start, float increase, int level);
};
