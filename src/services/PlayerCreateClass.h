#pragma once

#include <string>

#include "services/Message.h"

// The message of a newly created player: a Message whose two texts are the
// constructor's. Nothing creates one yet.
class PlayerCreateClass : public Message {
 public:
  PlayerCreateClass(std::string type, std::string sid);
};
