#pragma once

#include <map>
#include <string>

#include "data/EnumType.h"
#include "data/IType.h"

namespace Tabrel::QX {

// The codec registry: type label -> value type -> codec, and the
// enumerations usable in cells by name. Built once, then only read.
class TypeMap {
 public:
  // Registers the built-in codecs; does nothing after the first time.
  static void Init();
  static bool IsInit();

  // Value type (an index of CellValue) -> its codec.
  static const std::map<size_t, IType>& Map();
  // Type label -> value type. Labels are exact and case-sensitive.
  static const std::map<std::string, size_t>& StrMap();
  // Enumeration short name -> its codec.
  static const std::map<std::string, EnumType>& EnumMap();

  // The codec a label selects, by the two-step look-up; null when none.
  static const IType* Find(const std::string& label);
  // Makes an enumeration usable in cells; false when the name is taken.
  static bool RegisterEnum(EnumType type);
};

}  // namespace Tabrel::QX
