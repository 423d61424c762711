#pragma once

namespace Tabrel::QX {

// A rotation as four components, the value of a "Quaternion" cell.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace Tabrel::QX
