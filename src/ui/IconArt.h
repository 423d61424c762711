#pragma once

#include <string>

class PixelCanvas;

// The procedural icons, by sprite name: one look per currency and item kind
// ("icon_dia" a cyan rhombus, "icon_gold" a coin, "icon_pearl",
// "icon_scroll", "icon_stone_red|blue|green|purple" hexagons, "icon_exp" a
// green star, "icon_dice", "icon_weapon" a blade, "icon_horse" a horseshoe,
// "icon_treasure" a gem, "icon_book"), the interface's marks (close, back,
// plus, lock, stars, gear, mail, ...), equipment pictures by item name
// ("equipment_w3": the kind's picture in the colour of its tier) and skill
// icons. Each is drawn in the largest centred square.
class IconArt {
 public:
  static bool Knows(const std::string& name);
  static void Paint(const std::string& name, PixelCanvas& canvas);
  // An equipment picture ("equipment_" and the item's name in lower case).
  static bool KnowsEquipment(const std::string& name);
  static void PaintEquipment(const std::string& name, PixelCanvas& canvas);
  // Any skill icon name: a rune in a colour taken from the name.
  static void PaintSkill(const std::string& name, PixelCanvas& canvas);
};
