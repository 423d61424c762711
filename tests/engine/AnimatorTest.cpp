#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "support/Harness.h"

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorParameterType;

// A card-like controller: idles, marches while "isMoving", attacks on a
// trigger and returns to idle when the attack ends, idles in fire colours
// while the int "attribute" is 1.
std::shared_ptr<const AnimatorController> CardController() {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"Attack", AnimatorParameterType::Trigger},
                   {"Idle", AnimatorParameterType::Trigger},
                   {"isMoving", AnimatorParameterType::Bool},
                   {"attribute", AnimatorParameterType::Int}};
  c->states = {{"Idle", {"card_idle", 1.0f, true, {{0.45f, "Blink"}}}},
               {"move", {"card_move", 0.5f, true, {}}},
               {"Idle_fire", {"card_idle_fire", 1.0f, true, {}}},
               {"Attack", {"card_Attack", 0.5f, false, {{0, "Swing"}, {0.25f, "Hit"}}}}};
  c->transitions = {
      {.from = "", .to = "Attack", .conditions = {{"Attack", AnimatorConditionMode::If}}},
      {.from = "", .to = "Idle", .conditions = {{"Idle", AnimatorConditionMode::If}}},
      {.from = "Attack", .to = "Idle", .conditions = {}, .hasExitTime = true},
      {.from = "Idle", .to = "move", .conditions = {{"isMoving", AnimatorConditionMode::If}}},
      {.from = "move", .to = "Idle", .conditions = {{"isMoving", AnimatorConditionMode::IfNot}}},
      {.from = "Idle",
       .to = "Idle_fire",
       .conditions = {{"attribute", AnimatorConditionMode::Equals, 1}}},
      {.from = "Idle_fire",
       .to = "Idle",
       .conditions = {{"attribute", AnimatorConditionMode::NotEqual, 1}}},
  };
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.1;

  void SetUp() override {
    card = engine::GameObject::Create("Card");
    animator = card->AddComponent<engine::Animator>(CardController());
    for (const char* name : {"Blink", "Swing", "Hit"}) {
      std::string event = name;
      animator->SetEventHandler(event, [this, event] {
        fired.push_back(event + "@" + std::to_string(engine::Time::frameCount()));
      });
    }
  }

  std::string state() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
  float normalized() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
  void Step(int frames = 1) { harness.Step(frames, kStep); }

  test::Harness harness;
  engine::GameObject* card = nullptr;
  engine::Animator* animator = nullptr;
  std::vector<std::string> fired;
};

TEST_F(AnimatorTest, TriggerPlaysTheAttackOnceAndExitsToIdle) {
  EXPECT_EQ(state(), "Idle");
  animator->SetTrigger("Attack");
  Step();
  EXPECT_EQ(state(), "Attack");
  EXPECT_EQ(animator->GetCurrentClipName(), "card_Attack");
  EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].clip->name, "card_Attack");
  // The trigger was used up: the attack runs on instead of restarting.
  Step();
  EXPECT_NEAR(normalized(), 0.4f, 1e-4);
  Step(3);
  EXPECT_EQ(state(), "Attack");
  EXPECT_FLOAT_EQ(normalized(), 1);  // a clip that does not loop holds its end
  Step();
  EXPECT_EQ(state(), "Idle");

  // A trigger set and reset before the animator runs does nothing.
  animator->SetTrigger("Attack");
  animator->ResetTrigger("Attack");
  Step();
  EXPECT_EQ(state(), "Idle");
  // A trigger from any state restarts the state it leads to.
  animator->SetTrigger("Attack");
  Step(3);
  animator->SetTrigger("Attack");
  Step();
  EXPECT_EQ(state(), "Attack");
  EXPECT_NEAR(normalized(), 0.2f, 1e-4);
}

TEST_F(AnimatorTest, BoolsAndIntsChooseTheState) {
  struct Case {
    bool moving;
    int attribute;
    const char* expected;
  };
  const Case cases[] = {{true, 0, "move"},      {false, 0, "Idle"}, {false, 1, "Idle_fire"},
                        {true, 1, "Idle_fire"},  // no way from the fire idle to the march
                        {true, 2, "Idle"},      {true, 2, "move"}};
  for (const Case& c : cases) {
    animator->SetBool("isMoving", c.moving);
    animator->SetInteger("attribute", c.attribute);
    Step();
    EXPECT_EQ(state(), c.expected) << c.moving << " " << c.attribute;
    EXPECT_EQ(animator->GetBool("isMoving"), c.moving);
    EXPECT_EQ(animator->GetInteger("attribute"), c.attribute);
  }

  // A bool that stays true does not restart the state every frame.
  Step(3);
  EXPECT_NEAR(normalized(), 0.8f, 1e-4);
}

TEST_F(AnimatorTest, UnknownNamesWarnOnceAndChangeNothing) {
  harness.ClearLog();
  for (int i = 0; i < 3; ++i) {
    animator->SetBool("isRunning", true);
    animator->SetInteger("isMoving", 1);  // a bool, not an int
    animator->Play("Fly");
  }
  Step();
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Warning), 3);
  EXPECT_TRUE(harness.LogContains("no int parameter \"isMoving\""));
  EXPECT_FALSE(animator->GetBool("isMoving"));
  EXPECT_EQ(state(), "Idle");

  // No controller: no state and no clip, as the card code expects to ask.
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<engine::Animator>();
  Step();
  EXPECT_TRUE(bare->GetCurrentAnimatorClipInfo(0).empty());
  EXPECT_EQ(bare->GetCurrentClipName(), "");
  EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo(1).empty());
}

TEST_F(AnimatorTest, PlayJumpsToANormalizedTime) {
  animator->Play("Idle", 0, 0.5f);
  EXPECT_FLOAT_EQ(normalized(), 0.5f);
  Step();
  EXPECT_NEAR(normalized(), 0.6f, 1e-4);
  // Without a time, the state already playing goes on; another starts at 0.
  animator->Play("Idle");
  EXPECT_NEAR(normalized(), 0.6f, 1e-4);
  animator->Play("Attack", -1);
  EXPECT_EQ(state(), "Attack");
  EXPECT_FLOAT_EQ(normalized(), 0);
  animator->Play("Attack", 0, 0.25f);
  EXPECT_FLOAT_EQ(normalized(), 0.25f);

  // speed scales the animator's time, the time scale as well.
  animator->speed = 2;
  Step();
  EXPECT_NEAR(normalized(), 0.65f, 1e-4);
  engine::Time::SetTimeScale(0);
  Step();
  EXPECT_NEAR(normalized(), 0.65f, 1e-4);
}

TEST_F(AnimatorTest, EventsFireOncePerPassOnTheFrameThatReachesThem) {
  // Idle loops every second with "Blink" at 0.45 s: frames 5, 15, 25 reach it.
  Step(30);
  EXPECT_EQ(fired, (std::vector<std::string>{"Blink@5", "Blink@15", "Blink@25"}));

  // The attack's event at 0 fires on the frame it begins, "Hit" at 0.25 s
  // three frames in, and neither again while the ended clip holds; idle
  // comes back on frame 36 and reaches its blink four frames later.
  fired.clear();
  animator->SetTrigger("Attack");
  Step(10);
  EXPECT_EQ(fired, (std::vector<std::string>{"Swing@31", "Hit@33", "Blink@40"}));

  // A long frame that spans several loops fires the event for each pass.
  fired.clear();
  harness.Step(1, 2.0);
  EXPECT_EQ(fired.size(), 2u);

  // Playing at a time past an event skips it until the next pass.
  fired.clear();
  animator->Play("Attack", 0, 0.6f);
  Step(5);
  EXPECT_TRUE(fired.empty());
}

TEST_F(AnimatorTest, AnEventThatChangesTheStateEndsTheOldClipsEvents) {
  animator->SetEventHandler("Swing", [this] { animator->Play("Idle", 0, 0); });
  animator->SetTrigger("Attack");
  Step(3);
  EXPECT_EQ(animator->GetCurrentClipName(), "card_idle");
  EXPECT_NEAR(normalized(), 0.2f, 1e-4);
  EXPECT_TRUE(fired.empty());  // "Hit" never came
}

TEST_F(AnimatorTest, ReactivationStartsAfreshAndDisablingPauses) {
  animator->SetBool("isMoving", true);
  Step(3);
  animator->SetEnabled(false);
  Step(3);
  EXPECT_EQ(state(), "move");
  animator->SetEnabled(true);
  EXPECT_EQ(state(), "move");
  EXPECT_TRUE(animator->GetBool("isMoving"));

  card->SetActive(false);
  card->SetActive(true);
  EXPECT_EQ(state(), "Idle");
  EXPECT_FALSE(animator->GetBool("isMoving"));

  // A copy runs the same controller from the start, without the handlers.
  animator->SetBool("isMoving", true);
  Step();
  engine::GameObject* copy = engine::GameObject::Instantiate(*card);
  auto* copied = copy->GetComponent<engine::Animator>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->controller(), animator->controller());
  EXPECT_EQ(copied->GetCurrentAnimatorStateInfo(0).name, "Idle");
  harness.ClearLog();
  Step(5);
  EXPECT_TRUE(harness.LogContains("no handler for the event \"Blink\""));
}

}  // namespace
