#pragma once

#include "services/IServiceScreens.h"

// Where the services reach the screens. Until the screens install
// themselves every call does nothing and is reported as not wired (a toast
// is also written to the log).
// The installed pointer is not owned and is cleared at engine reset.
class ServiceScreens {
 public:
  static IServiceScreens& Get();
  // Null puts the do-nothing stand-in back.
  static void Set(IServiceScreens* screens);
};
