#pragma once

// The battle's own screens in the screen list: the chapter title card and the chapter comic.
class BattleScreens {
 public:
  static void Register();
};
