/*
 * Pairs each kind of refusal with one HTTP status and one status string, so that the place that
 * raises it chooses a kind and supplies only the message. The factories return the error by value
 * and throw nothing themselves, so a call takes effect only in a throw expression.
 */
#include "backend/ServiceError.h"

#include <utility>

namespace backend {

// The message lives in the runtime_error base and is read back through what(); the status string
// is taken by value and moved into its member.
ServiceError::ServiceError(int httpStatus, std::string status, const std::string& message)
    : std::runtime_error(message), httpStatus_(httpStatus), status_(std::move(status)) {}

ServiceError ServiceError::InvalidArgument(const std::string& message) {
  return ServiceError(400, "INVALID_ARGUMENT", message);
}

ServiceError ServiceError::Unauthenticated(const std::string& message) {
  return ServiceError(401, "UNAUTHENTICATED", message);
}

ServiceError ServiceError::PermissionDenied(const std::string& message) {
  return ServiceError(403, "PERMISSION_DENIED", message);
}

ServiceError ServiceError::NotFound(const std::string& message) {
  return ServiceError(404, "NOT_FOUND", message);
}

ServiceError ServiceError::AlreadyExists(const std::string& message) {
  return ServiceError(409, "ALREADY_EXISTS", message);
}

// For the message "x" the result has httpStatus() 412, status() "FAILED_PRECONDITION" and what()
// "x".
ServiceError ServiceError::FailedPrecondition(const std::string& message) {
  return ServiceError(412, "FAILED_PRECONDITION", message);
}

ServiceError ServiceError::PayloadTooLarge(const std::string& message) {
  return ServiceError(413, "PAYLOAD_TOO_LARGE", message);
}

ServiceError ServiceError::ResourceExhausted(const std::string& message) {
  return ServiceError(429, "RESOURCE_EXHAUSTED", message);
}

ServiceError ServiceError::Internal(const std::string& message) {
  return ServiceError(500, "INTERNAL", message);
}

ServiceError ServiceError::Unavailable(const std::string& message) {
  return ServiceError(503, "UNAVAILABLE", message);
}

}  // namespace backend
