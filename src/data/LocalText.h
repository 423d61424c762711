#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

class TableDataManager;

// Puts a localised text on the label (engine::Text) of its object, once, before the object's first
// frame: the text of idx (or of appleIdx), with its placeholders filled from other texts or fixed
// strings. idx 0 leaves the label as it is. A later change of language does not refresh it.
class LocalText : public engine::Component {
 public:
  int idx = 0;
  bool hasReplace = false;
  // Per placeholder number i: true takes replaceStr[i], false the text of replaceIdx[i].
  std::vector<bool> isStringReplace;
  std::vector<int> replaceIdx;
  std::vector<std::string> replaceStr;
  bool hasAppleIdx = false;
  int appleIdx = 0;

  // The text put on the label; empty until the component has run.
  const std::string& text() const { return text_; }

 protected:
  void Start() override;

 private:
  std::string Resolve(TableDataManager& table) const;

  std::string text_;
};
