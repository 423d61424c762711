/*
 * Calls a back-end function by name, wrapping the argument as "data" and unwrapping "result" from
 * the reply.
 */
#include "services/CallableFunctions.h"

#include <utility>

CallableFunctions::CallableFunctions(std::shared_ptr<BackendConnection> connection)
    : connection_(std::move(connection)) {}

void CallableFunctions::Call(const std::string& name, const nlohmann::json& data, Done done) const {
  BackendRequest request;
  request.op = BackendRequest::Op::CallFunction;
  request.target = name;
  request.body = {{"data", data}};
  connection_->Send(std::move(request), [done](const BackendReply& reply) {
    if (!done) return;
    if (!reply.ok()) {
      done(reply.Describe(), nullptr);
    } else if (!reply.body.is_object() || !reply.body.contains("result")) {
      done("the reply has no \"result\"", nullptr);
    } else {
      // The empty error text marks success, not the value: a function may return null as its
      // result.
      done("", reply.body["result"]);
    }
  });
}
