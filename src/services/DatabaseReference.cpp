/*
 * Builds back-end requests for one path of one database instance and turns the replies into an
 * error text and a value. A reference is not changed after it is built: Child returns a new one
 * that shares the connection, and the operations start from Request, which fills in the instance
 * and the path.
 */
#include "services/DatabaseReference.h"

#include <utility>

#include "core/OutsideJson.h"

namespace {

// The value of a database reply, or the reason there is none.
std::string ValueOf(const BackendReply& reply, nlohmann::json& value) {
  if (!reply.ok()) return reply.Describe();
  // A stored null still has the "value" key, so reading an empty place succeeds with null; a reply
  // without the key is an error.
  if (!reply.body.is_object() || !reply.body.contains("value")) return "the reply has no value";
  value = reply.body["value"];
  return "";
}

}  // namespace

DatabaseReference::DatabaseReference(std::shared_ptr<BackendConnection> connection, int instance,
                                     std::string path)
    : connection_(std::move(connection)), instance_(instance), path_(std::move(path)) {}

DatabaseReference DatabaseReference::Child(const std::string& name) const {
  // The root has an empty path and adds no slash: "user_data" and then "u1" give "user_data/u1".
  return DatabaseReference(connection_, instance_, path_.empty() ? name : path_ + "/" + name);
}

BackendRequest DatabaseReference::Request(BackendRequest::Op op) const {
  BackendRequest request;
  request.op = op;
  request.instance = instance_;
  request.target = path_;
  return request;
}

void DatabaseReference::GetValue(ReadDone done) const {
  connection_->Send(Request(BackendRequest::Op::ReadValue), [done](const BackendReply& reply) {
    nlohmann::json value;
    std::string error = ValueOf(reply, value);
    if (done) done(error, value);
  });
}

void DatabaseReference::SetValue(const nlohmann::json& value, WriteDone done) const {
  BackendRequest request = Request(BackendRequest::Op::WriteValue);
  request.body = value;
  connection_->Send(std::move(request), [done](const BackendReply& reply) {
    nlohmann::json stored;
    // A write counts as done only when the reply carries a value as well; the value itself is not
    // passed on.
    std::string error = ValueOf(reply, stored);
    if (done) done(error);
  });
}

void DatabaseReference::SetRawJsonValue(const std::string& json, WriteDone done) const {
  nlohmann::json value = OutsideJson::Parse(json);
  if (value.is_discarded()) {
    // Posted instead of called here, so done runs after this call has returned, as it does for a
    // real reply.
    if (done) connection_->mainThread().Post([done] { done("the text is not JSON"); });
    return;
  }
  SetValue(value, std::move(done));
}

void DatabaseReference::RemoveValue(WriteDone done) const {
  connection_->Send(Request(BackendRequest::Op::RemoveValue), [done](const BackendReply& reply) {
    // A removal has no value to return, so the status of the reply is enough.
    if (done) done(reply.ok() ? std::string() : reply.Describe());
  });
}

std::shared_ptr<BackendStream> DatabaseReference::ValueChanged(OnValue onValue,
                                                               OnError onError) const {
  return connection_->Open(
      Request(BackendRequest::Op::WatchValue),
      [onValue, onError](const std::string& data) {
        nlohmann::json value = OutsideJson::Parse(data);
        if (value.is_discarded()) {
          if (onError) onError("a change that is not JSON");
          return;
        }
        if (onValue) onValue(value);
      },
      [onError](const BackendReply& reply) {
        if (onError) onError(reply.Describe());
      });
}
