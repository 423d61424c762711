#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// What the engine has learnt about one component class, so that looking a
// component up by class reads a table instead of casting: for every class
// code asks for, whether this class is one (learnt by one cast, the first time
// it is asked), and which per-frame steps it has (a step left at the empty
// default is found on its first call and not called again).
class ComponentClass {
 public:
  // A small number for each class components are looked up by.
  template <class T>
  static int IdOf() {
    static const int id = NextId();
    return id;
  }
  // The class of a whole component, made on first use.
  static ComponentClass& Of(const Component& component);

  // 1 when the class is the asked-for class or derives from it, -1 when not,
  // 0 when not asked yet.
  int Verdict(int id) const { return id < static_cast<int>(isA_.size()) ? isA_[id].verdict : 0; }
  // Where the asked-for part lies from the component's start, for classes
  // that are not components themselves (interfaces); fixed for a class.
  std::ptrdiff_t Offset(int id) const { return isA_[id].offset; }
  void Learn(int id, bool is, std::ptrdiff_t offset = 0);

  // The ids asked so far; ids from here on are not known for this class.
  int idsKnown() const { return static_cast<int>(isA_.size()); }

  bool hasUpdate() const { return hasUpdate_; }
  bool hasLateUpdate() const { return hasLateUpdate_; }
  // The step turned out to be the empty default.
  void LackUpdate();
  void LackLateUpdate();

 private:
  static int NextId();

  struct Answer {
    signed char verdict = 0;
    std::ptrdiff_t offset = 0;
  };
  std::vector<Answer> isA_;
  bool hasUpdate_ = true;
  bool hasLateUpdate_ = true;

 public:
  uint64_t mark = 0;  // scratch for passes that visit each class once
};

}  // namespace engine
