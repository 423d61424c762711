/*
 * Types into a text field through injected text and keys and checks its content, its label and the
 * events it raises. The fixture stores what the change, end-edit and submit listeners receive, so
 * tests can compare whole histories and not just the final text. A field takes input only while it
 * holds the focus, which it gets from a tap or from ActivateInputField. Limits and deletion work
 * on whole characters, although the text is stored as UTF-8 bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::InputField;
using engine::KeyCode;
using uikit::Frame;
using uikit::MakeCanvas;
using uikit::MakeImage;
using uikit::MakeRect;
using uikit::Tap;

// A field at 100..400 x 100..150 with a label and a placeholder, and a
// button-sized image elsewhere to click away on.
class InputFieldTest : public ::testing::Test {
 protected:
  // Builds the scene first and adds the listeners afterwards. They are therefore the first on each
  // event, and a listener added by a test comes after them.
  void SetUp() override {
    harness_.BuildScene("Field", [&](engine::Scene&) {
      GameObject* root = MakeCanvas("Canvas", 0)->gameObject();
      engine::Image* box = MakeImage("Field", root, {100, 100, 300, 50});
      field_ = box->gameObject()->AddComponent<InputField>();
      label_ = MakeRect("Text", box->gameObject(), {0, 0, 300, 50})->AddComponent<engine::Text>();
      hint_ = MakeRect("Placeholder", box->gameObject(), {0, 0, 300, 50})
                  ->AddComponent<engine::Text>("Enter text...");
      field_->SetTextComponent(label_);
      field_->SetPlaceholder(hint_);
      MakeImage("Elsewhere", root, {600, 100, 100, 100});
    });
    field_->onValueChanged.AddListener([this](const std::string& t) { changes_.push_back(t); });
    field_->onEndEdit.AddListener([this](const std::string& t) { ended_.push_back(t); });
    field_->onSubmit.AddListener([this](const std::string& t) { submitted_.push_back(t); });
  }

  // Queues the text and runs one frame, since the field sees it only when the frame handles input.
  void Type(const std::string& text) {
    engine::Input::InjectText(text);
    Frame(harness_);
  }
  void Key(KeyCode key) {
    engine::Input::InjectKey(key);
    Frame(harness_);
  }

  test::Harness harness_;
  InputField* field_ = nullptr;
  engine::Text* label_ = nullptr;
  engine::Text* hint_ = nullptr;
  std::vector<std::string> changes_, ended_, submitted_;
};

TEST_F(InputFieldTest, ClickFocusesAndClickElsewhereEndsTheEdit) {
  // Nothing has the focus yet, so this text is dropped and must not turn up after the tap.
  Type("ignored");
  EXPECT_EQ(field_->text(), "");
  Tap(harness_, 200, 120);
  EXPECT_TRUE(field_->isFocused());
  EXPECT_EQ(engine::EventSystem::focused(), field_);
  Type("abc");
  // The caret is part of what the label shows, not of the field's text; it goes away with the
  // focus.
  EXPECT_EQ(label_->text(), std::string("abc") + InputField::kCaret);
  EXPECT_FALSE(hint_->enabled());
  Tap(harness_, 200, 120);  // another click inside keeps the focus
  EXPECT_TRUE(field_->isFocused());
  Tap(harness_, 650, 150);
  EXPECT_FALSE(field_->isFocused());
  EXPECT_EQ(label_->text(), "abc");
  EXPECT_EQ(ended_, (std::vector<std::string>{"abc"}));
  // Clicking away ends the edit but does not submit it; that takes Return.
  EXPECT_TRUE(submitted_.empty());
}

TEST_F(InputFieldTest, CharacterLimitCountsKoreanCharactersNotBytes) {
  field_->SetCharacterLimit(5);
  field_->ActivateInputField();
  // Eight characters typed at once: the first five are kept and the rest dropped.
  Type("안녕하세요반가워");
  EXPECT_EQ(field_->text(), "안녕하세요");
  // A Hangul syllable takes 3 bytes in UTF-8, so five of them make 15 bytes under a limit of 5.
  EXPECT_EQ(field_->text().size(), 15u);
  Type("!");
  EXPECT_EQ(field_->text(), "안녕하세요");

  Key(KeyCode::Backspace);
  EXPECT_EQ(field_->text(), "안녕하세");
  // Four characters are in the field, so the "a" fits and the emoji and "b" are dropped.
  Type("a😀b");  // room for one more
  EXPECT_EQ(field_->text(), "안녕하세a");
  Key(KeyCode::Backspace);
  Key(KeyCode::Backspace);
  EXPECT_EQ(field_->text(), "안녕하");
  // The rejected "!" is missing here: input that leaves the text as it was raises no change event.
  EXPECT_EQ(changes_, (std::vector<std::string>{"안녕하세요", "안녕하세", "안녕하세a", "안녕하세",
                                                "안녕하"}));

  field_->SetText("하나둘셋넷다섯여섯");
  // Text set from code is cut to the limit too, and lowering the limit cuts what is already there.
  EXPECT_EQ(field_->text(), "하나둘셋넷");
  field_->SetCharacterLimit(2);
  EXPECT_EQ(field_->text(), "하나");
}

TEST_F(InputFieldTest, BackspaceRemovesAWholeCharacter) {
  field_->ActivateInputField();
  Type("a😀");
  // The emoji is 4 bytes long; removing just one would leave broken UTF-8 behind.
  Key(KeyCode::Backspace);
  EXPECT_EQ(field_->text(), "a");
  Key(KeyCode::Backspace);
  Key(KeyCode::Backspace);  // on empty text: nothing
  EXPECT_EQ(field_->text(), "");
  // The placeholder returns as soon as the text is empty, even though the field still has the
  // focus.
  EXPECT_TRUE(hint_->enabled());
}

TEST_F(InputFieldTest, ReturnSubmitsAndEndsTheEdit) {
  field_->ActivateInputField();
  Type("hello");
  // A listener that clears the field, as a chat box does.
  field_->onEndEdit.AddListener([this](const std::string&) { field_->SetText(""); });
  Key(KeyCode::Return);
  EXPECT_FALSE(field_->isFocused());
  EXPECT_EQ(ended_, (std::vector<std::string>{"hello"}));
  // Both events carry the text as it was when Return came, although a listener empties the field
  // in between or after.
  EXPECT_EQ(submitted_, (std::vector<std::string>{"hello"}));
  EXPECT_EQ(field_->text(), "");
  EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::Return)) << "the game still sees the key";
  Key(KeyCode::Return);
  EXPECT_EQ(submitted_.size(), 1u) << "not focused any more";
}

TEST_F(InputFieldTest, TypedTextIsCleanedAndNeverReadAsMarkup) {
  field_->ActivateInputField();
  // Line breaks, tabs and other control characters are dropped, and the letters around them are
  // kept.
  Type("a\nb\tc\x01");
  EXPECT_EQ(field_->text(), "abc");
  Type("\xff");  // a broken byte becomes the replacement character
  // These three bytes are U+FFFD in UTF-8.
  EXPECT_EQ(field_->text(), "abc\xEF\xBF\xBD");
  field_->SetText("<color=red>x</color>");
  // With rich text off, the label shows the tags as plain characters and does not colour the text.
  EXPECT_FALSE(label_->supportRichText());
}

TEST_F(InputFieldTest, HiddenOrDisabledFieldStopsTakingKeys) {
  field_->ActivateInputField();
  field_->gameObject()->SetActive(false);
  // The focus is gone at once, without a frame in between.
  EXPECT_EQ(engine::EventSystem::focused(), nullptr);
  Type("x");
  EXPECT_EQ(field_->text(), "");
  field_->gameObject()->SetActive(true);
  field_->SetInteractable(false);
  Tap(harness_, 200, 120);
  EXPECT_FALSE(field_->isFocused());
}

TEST_F(InputFieldTest, FocusingAnotherFieldEndsTheFirst) {
  // A bare field with no label or placeholder; it must be able to take the focus all the same.
  InputField* other =
      GameObject::Create("Other", harness_.Find("Canvas"))->AddComponent<InputField>();
  field_->ActivateInputField();
  other->ActivateInputField();
  EXPECT_FALSE(field_->isFocused());
  // The first field's edit ends with an event although nothing was typed.
  EXPECT_EQ(ended_.size(), 1u);
  EXPECT_EQ(engine::EventSystem::focused(), other);
}

}  // namespace
