#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vec3.h"

namespace engine {

// An orthographic camera: it sees a box of 2 x orthographicSize world units
// high, as wide as the screen's aspect makes it, centred on its transform's
// position (rotation is ignored). The world camera (the battle camera) draws
// the sprite renderers; a UI camera draws only the canvases given to it.
// Screen points are pixels from the lower-left corner, y up; z is passed
// through as the distance from the camera.
class Camera : public Cloneable<Camera> {
 public:
  enum class Role { World, Ui };

  Role role() const { return role_; }
  void SetRole(Role role) { role_ = role; }
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // Cameras with a greater depth draw later, so their canvases lie on top.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Fills the frame before anything is drawn (taken from the main camera).
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }

  float aspect() const;
  // World units per screen pixel.
  float unitsPerPixel() const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;

  // The first active and enabled world camera of the loaded scenes, or null.
  static Camera* main();

 private:
  Role role_ = Role::World;
  float orthographicSize_ = 5;
  float depth_ = 0;
  Color backgroundColor_ = Color::FromBytes(25, 28, 36);
};

}  // namespace engine
