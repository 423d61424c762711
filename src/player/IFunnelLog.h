#pragma once

#include <string>

// The new-player funnel of the analytics back end (the back-end client implements it).
class IFunnelLog {
 public:
  virtual ~IFunnelLog() = default;
  virtual void LogNewUserEvent(int step, const std::string& name) = 0;
};
