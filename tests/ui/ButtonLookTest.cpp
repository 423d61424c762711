/*
 * Checks that a button's grey look follows its own state and that of the canvas groups above it.
 * MakeLookedButton builds a small tree with a locked branch and a free one; each test then changes
 * the button, a group or the parent, steps the harness and reads greyShown. The look is read only
 * after a step, so what is tested is that it catches up within the frames stepped.
 */
#include "ui/ButtonLook.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;

// Outer (a locked canvas group) and Free (no group) side by side; the button
// starts under Free, its look a frame old.
struct LookedButton {
  GameObject* outer = nullptr;
  GameObject* free = nullptr;
  // Sits on outer, so it governs the button only while the button is below outer. One case
  // destroys it, after which this pointer must not be used.
  engine::CanvasGroup* lock = nullptr;
  engine::Button* button = nullptr;
  ButtonLook* look = nullptr;
};

LookedButton MakeLookedButton() {
  LookedButton b;
  GameObject* root = GameObject::Create("Root");
  b.outer = GameObject::Create("Outer", root);
  b.lock = b.outer->AddComponent<engine::CanvasGroup>();
  b.lock->SetInteractable(false);
  b.free = GameObject::Create("Free", root);
  GameObject* body = GameObject::Create("Btn", b.free);
  body->AddComponent<engine::Image>();
  b.button = body->AddComponent<engine::Button>();
  b.look = body->AddComponent<ButtonLook>("btn_normal", "btn_pressed");
  GameObject::Create("Label", body)->AddComponent<engine::Text>("OK");
  return b;
}

class ButtonLookTest : public ::testing::Test {
 protected:
  test::Harness harness;
};

TEST_F(ButtonLookTest, GreysAsSoonAsTheControlOrAGroupAboveChanges) {
  struct Case {
    const char* change;
    // Runs once the ungreyed start has been confirmed, so a grey result can only come from this
    // change.
    std::function<void(LookedButton&)> apply;
    bool grey;
  };
  const std::vector<Case> cases = {
      {"nothing", [](LookedButton&) {}, false},
      {"control made not interactable", [](LookedButton& b) { b.button->SetInteractable(false); },
       true},
      {"control switched off", [](LookedButton& b) { b.button->SetEnabled(false); }, true},
      {"moved under the locked group",
       [](LookedButton& b) { b.button->gameObject()->SetParent(b.outer); }, true},
      {"locked group added above",
       [](LookedButton& b) {
         b.free->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
       },
       true},
      {"under the lock, the lock switched off",
       [](LookedButton& b) {
         b.button->gameObject()->SetParent(b.outer);
         b.lock->SetEnabled(false);
       },
       false},
      {"under the lock, the lock destroyed",
       [](LookedButton& b) {
         b.button->gameObject()->SetParent(b.outer);
         // Only the group component goes. The button stays below outer, so the ungreyed result
         // must come from the missing group and not from a move.
         GameObject::Destroy(b.lock);
       },
       false},
      {"under the lock, a group between ignoring it",
       [](LookedButton& b) {
         GameObject* inner = GameObject::Create("Inner", b.outer);
         // The button is still a descendant of outer, but this group cuts off those above it, so
         // the lock no longer counts.
         inner->AddComponent<engine::CanvasGroup>()->SetIgnoreParentGroups(true);
         b.button->gameObject()->SetParent(inner);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // One harness serves the whole table, so the loop is reset before each case builds its own
    // tree.
    engine::Loop::Reset();
    LookedButton b = MakeLookedButton();
    harness.Step(2);
    ASSERT_FALSE(b.look->greyShown());
    c.apply(b);
    harness.Step(2);
    EXPECT_EQ(b.look->greyShown(), c.grey);
  }
}

TEST_F(ButtonLookTest, LocksThatComeAndGoAreFollowed) {
  // One button lives through the whole sequence, unlike in the table above, so a look that holds
  // on to an earlier state fails at a later step. Each change gets a single frame to show.
  LookedButton b = MakeLookedButton();
  harness.Step();
  b.button->gameObject()->SetParent(b.outer);
  harness.Step();
  EXPECT_TRUE(b.look->greyShown());
  b.lock->SetInteractable(true);
  harness.Step();
  EXPECT_FALSE(b.look->greyShown());
  b.lock->SetInteractable(false);
  harness.Step();
  EXPECT_TRUE(b.look->greyShown());
  // Switched off under the lock and back on somewhere free.
  b.button->gameObject()->SetActive(false);
  // This frame passes with the button inactive, and the move to free also happens while it is off.
  // On coming back it must judge its groups afresh instead of keeping the grey it had.
  harness.Step();
  b.button->gameObject()->SetParent(b.free);
  b.button->gameObject()->SetActive(true);
  harness.Step();
  EXPECT_FALSE(b.look->greyShown());
}

}  // namespace
