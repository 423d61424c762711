#pragma once

#include <stdexcept>
#include <string>

namespace backend {

// A refusal or failure of one request, carried up to the place that answers
// it. `status` is the machine-readable code of the reply ("INVALID_ARGUMENT",
// "PERMISSION_DENIED", ...) and `httpStatus` the matching HTTP status.
class ServiceError : public std::runtime_error {
 public:
  ServiceError(int httpStatus, std::string status, const std::string& message);

  static ServiceError InvalidArgument(const std::string& message);
  static ServiceError Unauthenticated(const std::string& message);
  static ServiceError PermissionDenied(const std::string& message);
  static ServiceError NotFound(const std::string& message);
  static ServiceError AlreadyExists(const std::string& message);
  static ServiceError FailedPrecondition(const std::string& message);
  static ServiceError PayloadTooLarge(const std::string& message);
  // A limit of one user was reached (too many open streams).
  static ServiceError ResourceExhausted(const std::string& message);
  static ServiceError Internal(const std::string& message);
  // The server as a whole cannot take more now (all its streams are open).
  static ServiceError Unavailable(const std::string& message);

  int httpStatus() const { return httpStatus_; }
  const std::string& status() const { return status_; }

 private:
  int httpStatus_;
  std::string status_;
};

}  // namespace backend
