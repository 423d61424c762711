#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

// Puts a localised text on the label of its object, once, before the object's first frame:
// the text of idx (or of appleIdx), with its placeholders filled from other texts or fixed
// strings. idx 0 leaves the label as it is. A later change of language does not refresh it.
class LocalText : public engine::Component {
 public:
  // Writes a text to the label on an object; false when the object has none. The UI layer
  // installs it; until then the text is only kept in text().
  using LabelWriter = std::function<bool(engine::GameObject&, const std::string&)>;
  static void SetLabelWriter(LabelWriter writer);

  int idx = 0;
  bool hasReplace = false;
  // Per placeholder number i: true takes replaceStr[i], false the text of replaceIdx[i].
  std::vector<bool> isStringReplace;
  std::vector<int> replaceIdx;
  std::vector<std::string> replaceStr;
  bool hasAppleIdx = false;
  int appleIdx = 0;

  // The text worked out for the label; empty until the component has run.
  const std::string& text() const { return text_; }

 protected:
  void Start() override;

 private:
  std::string Resolve() const;

  std::string text_;
};
