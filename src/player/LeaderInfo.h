#pragma once

#include <memory>
#include <string>

#include "core/E_Leader.h"
#include "player/E_Attribute.h"
#include "player/E_Nationality.h"

namespace DatabaseUser {
class LeaderData;
}

// The view of one of the three leaders at the player's current tier: its
// leader row, element, name, picture and nation.
class LeaderInfo {
 public:
  E_Leader type = E_Leader::liu;

  LeaderInfo() = default;
  explicit LeaderInfo(E_Leader type) : type(type) {}

  // The leader row named by the player's tier row for this leader; null
  // (with an error logged) when a row is missing or no record is loaded.
  std::shared_ptr<DatabaseUser::LeaderData> data() const;
  E_Attribute attribute() const;
  std::string name() const;
  std::string imgName() const;
  E_Nationality nationality() const;
};
