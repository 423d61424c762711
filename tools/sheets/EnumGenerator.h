#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace QX::Core::IO::Generator {

// Writes the cell codec of one enumeration: a header with a class
// <enumName>EnumType that reads a cell by the member's name (or number) and
// writes the member's name, and registers the enumeration with the codec
// registry so that "Enum<enumName>" columns load. C++ cannot list an
// enumeration's members, so they are given.
class EnumGenerator {
 public:
  using Members = std::vector<std::pair<std::string, int32_t>>;

  EnumGenerator(std::string nameSpace, std::string enumName, Members members,
                std::function<void(const std::string&)> onGenerateCallback = nullptr);

  // Throws std::runtime_error for a namespace, enumeration or member name
  // that is not a C++ identifier.
  std::string Generate() const;

  const std::string Def;

 private:
  std::string nameSpace;
  std::string enumName;
  Members members;
  std::function<void(const std::string&)> onGenerateCallback;
};

}  // namespace QX::Core::IO::Generator
