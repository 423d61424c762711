#pragma once

#include "engine/Component.h"

class ScreenBuilder;

// The right bar of the navigation frame; it holds nothing yet.
class Navigation_RightCanvas : public engine::Component {
 public:
  void Build(ScreenBuilder& ui);
};
