#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Tabrel::QX {

// The codec of one enumeration usable in cells ("Enum<Name>" or the bare
// name as type label): its members by name and value. Values are held as
// 32-bit integers. No enumeration of the game is registered.
class EnumType {
 public:
  std::string NameSpace;
  std::string EnumName;
  // The header that declares it ("data/E_Grade.h"), for generated row classes.
  std::string Header;
  std::vector<std::pair<std::string, int32_t>> members;
  // Several names separated by "," combine for a flag enumeration.
  bool isFlags = false;

  // A member name (exact case), names joined by "," for flags, or a number.
  // Throws CellError on anything else.
  int32_t Read(const std::string& text) const;
  // The member's name, or the number when no member has the value.
  std::string Write(int32_t value) const;
};

}  // namespace Tabrel::QX
