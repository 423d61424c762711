#pragma once

#include <string>

#include "engine/Component.h"

namespace Tabrel::QX {

// A developer's check of the character classes that names in the tables are
// held to (Korean letters and syllables, Latin letters, digits): when it
// first becomes active it strips and counts sample texts by those classes
// and writes what it found to the debug log. Nothing in the game uses it.
class TestCode : public engine::Cloneable<TestCode> {
 public:
  // Everything but Korean consonant letters (ㄱ to ㅎ), Korean syllables
  // (가 to 힣), Latin letters and digits removed.
  static std::string WithoutOthers(const std::string& text);

 protected:
  void Start() override;
};

}  // namespace Tabrel::QX
