#pragma once

#include <memory>
#include <string>

#include "engine/Color.h"

namespace engine {

// How a picture is shaded. There are two looks: the normal one and grey
// (used for dead cards and locked items), which draws the picture in shades
// of grey. The shared instances are what graphics and sprite renderers hold.
class Material {
 public:
  Material(std::string name, bool grey) : name_(std::move(name)), grey_(grey) {}

  const std::string& name() const { return name_; }
  bool grey() const { return grey_; }

  static const std::shared_ptr<const Material>& Default();
  static const std::shared_ptr<const Material>& Grey();
  // The grey of a colour: its luminance in each channel, alpha kept.
  static Color ToGrey(Color color);

 private:
  std::string name_;
  bool grey_;
};

}  // namespace engine
