#pragma once

#include <memory>
#include <string>

#include "backend/Reply.h"
#include "backend/Subscription.h"

namespace backend {

// The answer to a watch or a chat subscription: the reply (a refusal, or
// success) and, on success, the subscription whose events follow and the
// user it is for (a server counts its streams per user).
struct Stream {
  Reply reply;
  std::shared_ptr<Subscription> events;
  std::string uid;
};

}  // namespace backend
