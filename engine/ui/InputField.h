#pragma once

#include <string>

#include "engine/input/IPointerClickHandler.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SubtreeRef.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

// A one-line text field. A click focuses it (while interactable); a press
// anywhere else ends the edit. While focused it takes typed text (UTF-8,
// control characters dropped) up to characterLimit characters (code points,
// not bytes; 0 means no limit); Backspace deletes the last character and
// Return submits: onEndEdit, then onSubmit, both with the text, and the
// focus goes. Losing the focus otherwise calls onEndEdit only. The text
// component shows the text as typed (never as markup), with a caret while
// focused; the placeholder shows while the text is empty.
class InputField : public Cloneable<InputField, Selectable>, public IPointerClickHandler {
 public:
  InputField() = default;
  InputField(const InputField& other);

  const std::string& text() const { return text_; }
  // Both cut the text to the limit; SetText calls onValueChanged when the
  // text changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  Text* textComponent() const { return textComponent_.get(); }
  void SetTextComponent(Text* text);
  Graphic* placeholder() const { return placeholder_.get(); }
  void SetPlaceholder(Graphic* placeholder);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;
  UiEvent<const std::string&> onSubmit;

  void OnPointerClick(PointerEventData& eventData) override;
  // Typing while focused (the event system sends it).
  void ProcessKey(KeyCode key);
  void ProcessText(const std::string& typed);

  static constexpr const char* kCaret = "|";

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Set(std::string text, bool sendCallback);
  std::string Limited(std::string text) const;
  void UpdateLabel();

  std::string text_;
  int characterLimit_ = 0;
  SubtreeRef<Text> textComponent_;
  SubtreeRef<Graphic> placeholder_;
  bool focused_ = false;
};

}  // namespace engine
