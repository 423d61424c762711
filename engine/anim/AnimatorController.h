#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int };

// A parameter the controller's conditions read. Bools and triggers hold 0 or
// 1; defaultValue is the value it starts with.
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  int defaultValue = 0;
};

// If: a trigger is set or a bool is true. IfNot: a bool is false. The others
// compare an int with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  int threshold = 0;
};

// A change of state. An empty `from` means any state. With hasExitTime the
// transition waits until the state's normalized time reaches exitTime (1 is
// the end of the clip); its conditions, if any, must hold as well. The
// triggers it reads are used up when it is taken.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
};

struct AnimatorState {
  std::string name;
  AnimationClip clip;
  float speed = 1;
};

// The description an Animator runs, built in code and shared by every
// animator of a kind. The default state is the first one when none is named.
struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;
};

}  // namespace engine
