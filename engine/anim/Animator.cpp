/*
 * Runs a state machine over animation clips. Each Update takes at most one transition, then moves
 * the clip time forward and calls the handlers of the events passed on the way. Rebind is the base
 * of it all: it loads the parameter defaults into values_, resolves names to indices and pointers,
 * and enters the default state, so it must follow any change of controller. Handlers may call back
 * into the animator, and generation_ is how a running event pass notices that the state changed
 * beneath it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Trigger:
      return "trigger";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Int:
      return "int";
  }
  return "";
}

// Triggers and bools are stored as 0 or 1 in the same int slots as integers, so one comparison
// serves them all. If accepts any value but 0, negative ones included.
bool Holds(const AnimatorCondition& condition, int value) {
  switch (condition.mode) {
    case AnimatorConditionMode::If:
      return value != 0;
    case AnimatorConditionMode::IfNot:
      return value == 0;
    case AnimatorConditionMode::Greater:
      return value > condition.threshold;
    case AnimatorConditionMode::Less:
      return value < condition.threshold;
    case AnimatorConditionMode::Equals:
      return value == condition.threshold;
    case AnimatorConditionMode::NotEqual:
      return value != condition.threshold;
  }
  return false;
}

}  // namespace

Animator::Animator(ControllerPtr controller) {
  SetController(std::move(controller));
}

// Only the controller and speed are taken over. The resolved pointers of the other animator lead
// into its own values_, so the copy rebinds to build its own, and begins in the default state with
// default parameters.
Animator::Animator(const Animator& other) : Cloneable<Animator>(other), speed(other.speed) {
  SetController(other.controller_);
}

void Animator::SetController(ControllerPtr controller) {
  controller_ = std::move(controller);
  Rebind();
}

void Animator::ResolveTransitions() {
  // The parameters keep their places in values_ until the next rebind.
  stateKeys_.clear();
  transitionFrom_.clear();
  transitionTo_.clear();
  conditionValues_.clear();
  // The key is the first state with that name, so states sharing a name share a key: A, B, A
  // become 0, 1, 0, and a transition from A serves both. An unknown name gives -2, which matches
  // no state.
  auto key = [this](const std::string& name) {
    int state = FindState(name);
    return state < 0 ? -2 : state;
  };
  for (const AnimatorState& state : controller_->states) stateKeys_.push_back(key(state.name));
  for (const AnimatorTransition& transition : controller_->transitions) {
    transitionFrom_.push_back(key(transition.from));
    // An unknown target stays at -1 and is reported only when its transition would be taken.
    transitionTo_.push_back(FindState(transition.to));
    std::vector<const int*> values;
    // These point straight into values_, so the parameters must already be loaded. An undeclared
    // parameter gives null, which ConditionsHold treats as not met.
    for (const AnimatorCondition& condition : transition.conditions)
      values.push_back(FindParameter(condition.parameter));
    conditionValues_.push_back(std::move(values));
  }
}

void Animator::Rebind() {
  // conditionValues_ has to go together with values_, or its pointers would dangle.
  values_.clear();
  stateKeys_.clear();
  transitionFrom_.clear();
  transitionTo_.clear();
  conditionValues_.clear();
  state_ = -1;
  // Raised even when no controller follows, so an event pass that is under way stops.
  ++generation_;
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters) values_[p.name] = p.defaultValue;
  ResolveTransitions();
  // No default name means the first state. An unknown name gives -1 and an empty state list fails
  // the range check; either way no state is entered and Update does nothing.
  int first = controller_->defaultState.empty() ? 0 : FindState(controller_->defaultState);
  if (first >= 0 && first < static_cast<int>(controller_->states.size())) Enter(first, 0);
}

void Animator::OnEnable() {
  // Starts over with default parameters and the default state, but only if OnDisable asked for it.
  if (rebindOnEnable_) Rebind();
  rebindOnEnable_ = false;
}

void Animator::OnDisable() {
  // Only a deactivated object starts afresh; switching the animator itself
  // off and on again just pauses it.
  rebindOnEnable_ = !gameObject()->activeInHierarchy();
}

// Points into the controller's state list, so it holds only as long as that controller is kept
// alive. Null before any state is entered.
const AnimatorState* Animator::current() const {
  return state_ >= 0 ? &controller_->states[state_] : nullptr;
}

int Animator::FindState(const std::string& name) const {
  if (!controller_) return -1;
  for (size_t i = 0; i < controller_->states.size(); ++i)
    if (controller_->states[i].name == name) return static_cast<int>(i);
  return -1;
}

bool Animator::HasState(const std::string& stateName) const {
  return FindState(stateName) >= 0;
}

void Animator::Enter(int state, double seconds) {
  state_ = state;
  time_ = seconds;
  // Makes the next Advance count events lying exactly at the entry time. Without it an event at 0
  // would never fire on entry, since later frames look strictly after their start.
  fresh_ = true;
  ++generation_;
}

const int* Animator::FindParameter(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? nullptr : &it->second;
}

bool Animator::IsTrigger(const std::string& name) const {
  for (const AnimatorParameter& p : controller_->parameters)
    if (p.name == name) return p.type == AnimatorParameterType::Trigger;
  return false;
}

std::string Animator::OwnerName() const {
  return gameObject() ? gameObject()->name() : std::string("(no object)");
}

// Both name and type must match. The slot exists since the rebind, so the lookup adds nothing and
// the resolved pointers stay good. On failure the setters do nothing, and the warning comes once
// per name.
int* Animator::Parameter(const std::string& name, AnimatorParameterType type) {
  if (controller_) {
    for (const AnimatorParameter& p : controller_->parameters)
      if (p.name == name && p.type == type) return &values_[name];
  }
  if (warned_.insert(std::string("parameter:") + name).second) {
    Log::Warning("Animator on " + OwnerName() + ": no " + TypeName(type) + " parameter \"" + name +
                 "\"");
  }
  return nullptr;
}

// Stays set until a transition that tests it is taken, ResetTrigger clears it or the animator
// rebinds.
void Animator::SetTrigger(const std::string& name) {
  if (int* value = Parameter(name, AnimatorParameterType::Trigger)) *value = 1;
}

void Animator::ResetTrigger(const std::string& name) {
  if (int* value = Parameter(name, AnimatorParameterType::Trigger)) *value = 0;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (int* slot = Parameter(name, AnimatorParameterType::Bool)) *slot = value ? 1 : 0;
}

// Reads by name alone, without checking the type; an unknown name gives false with no warning.
bool Animator::GetBool(const std::string& name) const {
  const int* value = FindParameter(name);
  return value && *value != 0;
}

void Animator::SetInteger(const std::string& name, int value) {
  if (int* slot = Parameter(name, AnimatorParameterType::Int)) *slot = value;
}

int Animator::GetInteger(const std::string& name) const {
  const int* value = FindParameter(name);
  return value ? *value : 0;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  if (layer != 0 && layer != -1) {
    Log::Warning("Animator on " + OwnerName() + ": no layer " + std::to_string(layer));
    return;
  }
  int state = FindState(stateName);
  if (state < 0) {
    if (warned_.insert("state:" + stateName).second)
      Log::Warning("Animator on " + OwnerName() + ": no state \"" + stateName + "\"");
    return;
  }
  // Negative infinity means no start time was asked for: a state already playing carries on,
  // another starts at 0. A finite time restarts even the current state.
  if (std::isinf(normalizedTime) && normalizedTime < 0) {
    if (state != state_) Enter(state, 0);
    return;
  }
  // Normalized time is in clip lengths: 0.5 of a 2 second clip enters at 1 second. Negative times
  // count as 0.
  Enter(state, std::max(0.f, normalizedTime) * controller_->states[state].clip.length);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  const AnimatorState* state = current();
  if (!state || (layer != 0 && layer != -1)) return info;
  info.name = state->name;
  info.length = state->clip.length;
  info.loop = state->clip.loop;
  // Time is not wrapped on a loop, so 5 seconds into a 2 second clip gives 2.5. A clip without
  // length counts as finished.
  info.normalizedTime =
      state->clip.length > 0 ? static_cast<float>(time_ / state->clip.length) : 1.f;
  return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
  const AnimatorState* state = current();
  if (!state || (layer != 0 && layer != -1)) return {};
  // The clip pointer leads into the controller and must not outlive it.
  return {AnimatorClipInfo{&state->clip, 1}};
}

std::string Animator::GetCurrentClipName() const {
  const AnimatorState* state = current();
  return state ? state->clip.name : std::string();
}

void Animator::SetEventHandler(const std::string& functionName, std::function<void()> handler) {
  handlers_[functionName] = std::move(handler);
}

// All conditions must hold, and the exit time too if there is one. With neither, the transition
// holds at once.
bool Animator::ConditionsHold(size_t index) const {
  const AnimatorTransition& transition = controller_->transitions[index];
  const std::vector<const int*>& values = conditionValues_[index];
  for (size_t i = 0; i < transition.conditions.size(); ++i)
    if (!values[i] || !Holds(transition.conditions[i], *values[i])) return false;
  if (transition.hasExitTime) {
    const AnimatorState& state = *current();
    const float normalizedTime =
        state.clip.length > 0 ? static_cast<float>(time_ / state.clip.length) : 1.f;
    // On a looping clip the time keeps growing, so an exit time of 0.9 holds from then on, not
    // just near the end of each pass.
    return normalizedTime >= transition.exitTime;
  }
  return true;
}

bool Animator::TryTransitions() {
  // Transitions from any state come first, then those of the current state;
  // the first that holds is taken, one per frame.
  // States and parameters by their places, resolved at the rebind: no names are compared.
  const int here = stateKeys_[static_cast<size_t>(state_)];
  for (bool anyState : {true, false}) {
    for (size_t index = 0; index < controller_->transitions.size(); ++index) {
      const AnimatorTransition& transition = controller_->transitions[index];
      if (anyState ? !transition.from.empty() : transitionFrom_[index] != here) continue;
      if (!ConditionsHold(index)) continue;
      int target = transitionTo_[index];
      if (target < 0) {
        if (warned_.insert("state:" + transition.to).second)
          Log::Warning("Animator on " + OwnerName() + ": no state \"" + transition.to + "\"");
        // A missing target does not end the search; later transitions still get their chance.
        continue;
      }
      bool usesTrigger =
          std::any_of(transition.conditions.begin(), transition.conditions.end(),
                      [&](const AnimatorCondition& c) { return IsTrigger(c.parameter); });
      // From any state, only a trigger restarts the state already playing;
      // a bool that stays true would otherwise restart it every frame.
      if (anyState && target == state_ && !usesTrigger) continue;
      // Only the triggers of the transition taken are used up; others stay set for a later frame.
      for (const AnimatorCondition& condition : transition.conditions)
        if (IsTrigger(condition.parameter)) values_[condition.parameter] = 0;
      Enter(target, 0);
      return true;
    }
  }
  return false;
}

void Animator::Update() {
  if (!current()) return;
  // Comes before the advance, so a state entered now already gets this frame's time, at its own
  // speed; that is why current() is read again below.
  TryTransitions();
  Advance(static_cast<double>(Time::deltaTime()) * speed * current()->speed);
}

void Animator::Advance(double seconds) {
  const AnimationClip& clip = current()->clip;
  double from = time_;
  // A negative step counts as 0, so time never runs backwards.
  double to = from + std::max(0.0, seconds);
  // A clip that does not loop stops at its end: 1.9 plus 0.3 in a 2 second clip gives 2. From
  // there start and end are equal and its events do not fire again.
  if (!clip.loop) to = std::min(to, static_cast<double>(std::max(0.f, clip.length)));
  bool includeFrom = fresh_;
  fresh_ = false;
  // Stored before the events fire, so that a handler calling Play is not overwritten afterwards.
  time_ = to;
  FireEvents(from, to, includeFrom);
}

void Animator::FireEvents(double from, double to, bool includeFrom) {
  // A handler may swap the controller; keep this one alive meanwhile.
  ControllerPtr keep = controller_;
  const AnimationClip& clip = current()->clip;
  if (clip.events.empty()) return;
  // Enter and Rebind both raise generation_, so this also catches a handler that restarts the same
  // state.
  const int generation = generation_;
  const bool loops = clip.loop && clip.length > 0;
  const double length = clip.length;
  // The passes the step touches. With length 2, from 1.5 to 4.5 covers passes 0 to 2, and an event
  // at 0.5 fires at 2.5 and 4.5, so one long frame can fire it more than once.
  long first = loops ? static_cast<long>(std::floor(from / length)) : 0;
  long last = loops ? static_cast<long>(std::floor(to / length)) : 0;
  for (long pass = first; pass <= last; ++pass) {
    for (const AnimationEvent& event : clip.events) {
      double at = pass * (loops ? length : 0.0) + event.time;
      // The start is excluded and the end included, so an event exactly on the border of two
      // frames fires in the first of them only.
      bool after = includeFrom ? at >= from : at > from;
      if (!after || at > to) continue;
      auto it = handlers_.find(event.functionName);
      if (it == handlers_.end()) {
        if (warned_.insert("event:" + event.functionName).second)
          Log::Warning("Animator on " + OwnerName() + ": no handler for the event \"" +
                       event.functionName + "\"");
        continue;
      }
      // Called through a copy, because the handler may replace its own entry with SetEventHandler
      // while it is running.
      std::function<void()> handler = it->second;
      handler();
      // The handler changed the state: the old clip's remaining events are void.
      if (generation_ != generation) return;
    }
  }
}

}  // namespace engine
