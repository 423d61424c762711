#pragma once

#include <string>

#include "backend/SqlTransaction.h"

namespace backend {

// Display names, unique within each database instance (ASCII letters
// compared without case). A name is reserved for one user in the same
// transaction that writes it to the user's "nickname" path, so two players
// can never both be told a name is free and both keep it.
class Nicknames {
 public:
  // Results of the nickname check, as "result" of its reply.
  static constexpr int kFree = 0;        // free, and now reserved for the user
  static constexpr int kTaken = 1;       // another user holds it
  static constexpr int kNotAllowed = 2;  // breaks the length or character rules

  // Reserves the name for the user (giving up the user's former name in that
  // instance) unless it breaks the rules or someone else holds it.
  static int Reserve(SqlTransaction& tx, int instance, const std::string& uid,
                     const std::string& name);
  static void Release(SqlTransaction& tx, int instance, const std::string& uid);
  static void Erase(SqlTransaction& tx, const std::string& uid);
};

}  // namespace backend
