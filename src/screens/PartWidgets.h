#pragma once

// The parts that larger screens are made of (rows, boxes, cells, the dungeon canvases) as entries
// of their own in the screen registry, so the screen list names them, a picture can be drawn of
// each and the test over all screens builds each alone. A part that is plain data inside its
// screen (a ranking or reward box) opens that screen.
class PartWidgets {
 public:
  static void Register();
};
