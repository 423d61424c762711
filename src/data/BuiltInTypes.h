#pragma once

#include <vector>

#include "data/IType.h"

namespace Tabrel::QX {

// The cell codecs the package ships, in registration order. Plain integer,
// float, double, decimal and big-integer cells read leniently (a bad cell
// gives 0); list, item and pair cells read their numbers strictly and throw
// CellError on a bad one.
class BuiltInTypes {
 public:
  static std::vector<IType> All();
};

}  // namespace Tabrel::QX
