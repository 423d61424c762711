#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "battle/rules/naval/E_Arrow.h"
#include "battle/rules/naval/NavalArrow.h"
#include "engine/Vec3.h"

// The arrow pool of the naval mini-game: arrows are taken for a volley, land after their
// flight time (the landing shows the impact effect) and come back; the pool grows five at a
// time and never shrinks.
class NavalArrowManager {
 public:
  using Landing = std::function<void(const NavalArrow&)>;

  static NavalArrowManager* Instance() { return instance_; }

  std::vector<NavalArrow*> arrowInAvailable;
  std::vector<NavalArrow*> arrowInBattle;
  engine::Vec3 defaultPosition{-0.36f, -1.6f, 0};

  NavalArrowManager();
  ~NavalArrowManager();
  NavalArrowManager(const NavalArrowManager&) = delete;
  NavalArrowManager& operator=(const NavalArrowManager&) = delete;

  void SetLanding(Landing landing) { landing_ = std::move(landing); }
  void Seed(unsigned seed) { random_.seed(seed); }

  NavalArrow* GetArrow();
  void InstantiateArrow(int count);
  void ReturnArrow(NavalArrow& arrow);
  void ReturnAll();
  engine::Vec3 GetRandomPosition();
  static float GetArrowDelay(E_Arrow type);
  // One frame: the arrows whose flight is over land and go back.
  void Step(float now);
  size_t objectCount() const { return owned_.size(); }
  std::mt19937& random() { return random_; }

 private:
  static inline NavalArrowManager* instance_ = nullptr;
  std::vector<std::unique_ptr<NavalArrow>> owned_;
  Landing landing_;
  std::mt19937 random_{20260};
};
