#pragma once

// Registers the shared widgets of src/ui (card faces, item and currency
// cells, the style sheet) with the screen registry.
class UiWidgets {
 public:
  static void Register();
};
