#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

// What GetCurrentAnimatorStateInfo tells about the state being played.
// normalizedTime counts clip lengths: 0.5 is half way, 2.25 a quarter into
// the third pass of a looping clip; a clip that does not loop stops at 1.
struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;
  float length = 0;
  bool loop = false;
  bool IsName(const std::string& stateName) const { return name == stateName; }
};

struct AnimatorClipInfo {
  const AnimationClip* clip = nullptr;
  float weight = 1;
};

// Plays an AnimatorController on its object: one state at a time (layer 0),
// moved on by triggers, bools and ints through the controller's transitions,
// and its clip's events handed to the handlers registered by name. Time is
// the scaled frame time times `speed`. Deactivating the object returns the
// animator to its default state and parameter values when it comes back, so
// a pooled object starts afresh.
class Animator : public Cloneable<Animator> {
 public:
  using ControllerPtr = std::shared_ptr<const AnimatorController>;
  // Play's default: start the state unless it is already playing.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  Animator() = default;
  explicit Animator(ControllerPtr controller);
  // A copy runs the same controller from its default state; event handlers
  // are not copied (they belong to the original's neighbours).
  Animator(const Animator& other);

  float speed = 1;

  void SetController(ControllerPtr controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;

  // Jumps to the state at the normalized time (0 = its start). Only layer 0
  // exists; -1 means it too.
  void Play(const std::string& stateName, int layer = 0, float normalizedTime = kKeepTime);
  bool HasState(const std::string& stateName) const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The clip being played, or an empty list when there is none.
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
  // The current clip's name, or "" when there is none.
  std::string GetCurrentClipName() const;

  // Called when a clip passes an event with this function name.
  void SetEventHandler(const std::string& functionName, std::function<void()> handler);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  const AnimatorState* current() const;
  int FindState(const std::string& name) const;
  void Rebind();
  void Enter(int state, double seconds);
  bool TryTransitions();
  // The states' and transitions' places, and each condition's parameter value.
  void ResolveTransitions();
  bool ConditionsHold(size_t transition) const;
  void Advance(double seconds);
  void FireEvents(double from, double to, bool includeFrom);
  // The parameter of that name and type, or null (warned about once).
  int* Parameter(const std::string& name, AnimatorParameterType type);
  const int* FindParameter(const std::string& name) const;
  bool IsTrigger(const std::string& name) const;
  std::string OwnerName() const;

  ControllerPtr controller_;
  std::map<std::string, int> values_;
  std::map<std::string, std::function<void()>> handlers_;
  std::set<std::string> warned_;
  int state_ = -1;
  double time_ = 0;     // seconds into the state, unbounded when it loops
  bool fresh_ = false;  // the state was just entered: events at its start are due
  int generation_ = 0;  // counts state changes, so events stop when one happens
  bool rebindOnEnable_ = false;
  // Each state's first state of its name; each transition's from and to
  // state (-2: no state of that name; to: -1) and its conditions' values.
  std::vector<int> stateKeys_;
  std::vector<int> transitionFrom_;
  std::vector<int> transitionTo_;
  std::vector<std::vector<const int*>> conditionValues_;
};

}  // namespace engine
