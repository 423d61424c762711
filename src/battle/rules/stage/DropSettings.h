#pragma once

// The field's placed values for dropped items: the dead line on the left, the height added to a
// kill's spot, how long a drop's end plays (game seconds, not following the battle speed), how
// far the stone icons sit lower, and the icon's size on the field.
struct DropSettings {
  float dropDeadXPos = -11.5f;
  float dropYposAdd = 0.15f;
  float deadWait = 1.0f;
  float stoneIconOffsetY = -0.084f;
  float iconPixels = 40.0f;
  // Drops of one kill are fanned out this far apart so they read as separate icons.
  float spreadX = 0.35f;
};
