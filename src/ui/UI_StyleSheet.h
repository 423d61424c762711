#pragma once

#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class Text;
}

// One screen that shows the whole placeholder style at once: a framed panel
// with its title bar, every button style pressed and not, a greyed button,
// tabs, a check box, a slider, an input field, gauges, and every icon with
// its name. For looking at the look, and for the all-screens test.
class UI_StyleSheet : public engine::Component {
 public:
  engine::Text* textTitle = nullptr;

  void Build(ScreenBuilder& ui);
};
