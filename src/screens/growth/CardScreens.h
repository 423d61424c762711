#pragma once

class Popup_Collection;
class Popup_TroopFormationNew;

// The card, troop and collection screens: registered for the screen list,
// opened by the popup manager (made on first use in the running scene and
// kept while it lives).
class CardScreens {
 public:
  static void Register();
  // The screen of the running scene, made on first use.
  static Popup_TroopFormationNew* Troop();
  static Popup_Collection* Collection();
  // The troop formation's slots redrawn, when it is open.
  static void RefreshTroopSlots();
  // The collection on its compound tab.
  static void OpenCompoundTab();
  // Canvas order of these screens: over the navigation bars (which would
  // take the presses on the lower rows of their lists), under the dialogs.
  static constexpr int kSortingOrder = 110;
};
