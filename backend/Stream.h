#pragma once

#include <memory>

#include "backend/Reply.h"
#include "backend/Subscription.h"

namespace backend {

// The answer to a watch or a chat subscription: the reply (a refusal, or
// success) and, on success, the subscription whose events follow.
struct Stream {
  Reply reply;
  std::shared_ptr<Subscription> events;
};

}  // namespace backend
