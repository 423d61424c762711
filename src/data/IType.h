#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/CellValue.h"

namespace Tabrel::QX {

// One cell codec: how a cell text becomes a value of its value type and how
// such a value is written back as cell text. Codecs keep no state, so each is
// plain data: its name, the value type it produces (an index of CellValue),
// the type labels that select it and three functions. Read and Write throw
// CellError on text or values they refuse.
struct IType {
  std::string name;
  std::string typeName;
  size_t valueType = 0;
  std::vector<std::string> sepractors;
  std::function<CellValue()> DefaultValue;
  std::function<CellValue(const std::string&)> Read;
  std::function<std::string(const CellValue&)> Write;
};

}  // namespace Tabrel::QX
