/*
 * Keeps the typed text apart from what the label shows. Keys, typed text and SetText end in Set,
 * which cuts to the limit, stores, refreshes the label and then notifies, and does nothing when
 * the text stays the same. Focus is held both in focused_ and in the EventSystem, so the methods
 * that change it update the two together.
 */
#include "engine/ui/InputField.h"

#include "base/Utf8.h"
#include "engine/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using base::Utf8;

// Start of the last character, as Utf8 reads characters.
size_t LastCharacterStart(const std::string& text) {
  // Walks from the front because character lengths come from decoding; empty text gives 0.
  size_t last = 0;
  for (size_t pos = 0; pos < text.size();) {
    last = pos;
    Utf8::Next(text, pos);
  }
  return last;
}

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

}  // namespace

// focused_ and the three events are not in the list, so a copy starts unfocused and without
// listeners.
InputField::InputField(const InputField& other)
    : Cloneable(other),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_) {
  textComponent_.RememberFrom(other.gameObject());
  placeholder_.RememberFrom(other.gameObject());
}

std::string InputField::Limited(std::string text) const {
  if (characterLimit_ <= 0) return text;
  text.resize(Utf8::PrefixBytes(text, static_cast<size_t>(characterLimit_)));
  return text;
}

void InputField::Set(std::string text, bool sendCallback) {
  // Cut before comparing: with limit 3 and "abc" stored, setting "abcd" is no change and calls
  // nobody.
  text = Limited(std::move(text));
  if (text == text_) return;
  text_ = std::move(text);
  UpdateLabel();
  if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) {
  Set(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
  Set(std::move(text), false);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // Sets the text again so that a lower limit cuts it at once and reports the change.
  SetText(text_);
}

void InputField::SetTextComponent(Text* text) {
  textComponent_.Set(text);
  // What a player types is shown as typed.
  if (text) text->SetPlayerWritten(true);
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_.Set(placeholder);
  UpdateLabel();
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  EventSystem::SetFocus(this);
  UpdateLabel();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before any outside call, so a nested call returns at the check above and onEndEdit is
  // not sent twice.
  focused_ = false;
  if (EventSystem::focused() == this) EventSystem::SetFocus(nullptr);
  UpdateLabel();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
  ActivateInputField();
}

void InputField::ProcessKey(KeyCode key) {
  if (!focused_) return;
  if (key == KeyCode::Backspace) {
    if (!text_.empty()) SetText(text_.substr(0, LastCharacterStart(text_)));
  } else if (key == KeyCode::Return) {
    // Listeners may change the text; both hear the text as submitted.
    std::string submitted = text_;
    DeactivateInputField();
    onSubmit.Invoke(submitted);
  }
}

void InputField::ProcessText(const std::string& typed) {
  if (!focused_ || !IsInteractable()) return;
  std::string text = text_;
  size_t count = Utf8::Count(text);
  for (size_t pos = 0; pos < typed.size();) {
    // Only accepted characters count: with limit 3 and "ab" stored, typing "c", a tab and "d"
    // gives "abc".
    if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
    char32_t c = Utf8::Next(typed, pos);
    if (IsControl(c)) continue;
    Utf8::Append(text, c);
    ++count;
  }
  // One call for the whole batch, so listeners hear at most one change.
  SetText(std::move(text));
}

void InputField::Awake() {
  Selectable::Awake();
  textComponent_.ResolveIn(*gameObject());
  placeholder_.ResolveIn(*gameObject());
  // Cut in place rather than through Set, so waking up sends no onValueChanged.
  text_ = Limited(std::move(text_));
  UpdateLabel();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // A hidden field stops taking keys; its edit simply stops.
  focused_ = false;
  if (EventSystem::focused() == this) EventSystem::SetFocus(nullptr);
  UpdateLabel();
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent()) {
    label->SetSupportRichText(false);
    // The caret goes only to the label; text_ never holds it, so the placeholder test below still
    // works while focused.
    label->SetText(focused_ ? text_ + kCaret : text_);
  }
  if (Graphic* hint = placeholder()) hint->SetEnabled(text_.empty());
}

}  // namespace engine
