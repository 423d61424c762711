#pragma once

// Registers the frame's popup manager, shared dialogs, loading covers,
// toasts, reward popup and cells, drop ticker and pooled scroll view with the
// screen registry.
class FramePopups {
 public:
  static void Register();
};
