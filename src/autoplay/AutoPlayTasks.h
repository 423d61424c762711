#pragma once

#include <memory>
#include <vector>

class AutoPlayTask;

// The tasks the headless player knows, in the order it considers them. A feature that a player
// can reach adds its task here.
class AutoPlayTasks {
 public:
  static std::vector<std::unique_ptr<AutoPlayTask>> MakeAll();
};
