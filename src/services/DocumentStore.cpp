/*
 * Sends log records to the back end without waiting for the outcome; a failed write is logged and
 * not retried.
 */
#include "services/DocumentStore.h"

#include <utility>

#include "engine/Log.h"

DocumentStore::DocumentStore(std::shared_ptr<BackendConnection> connection)
    : connection_(std::move(connection)) {}

void DocumentStore::Add(const std::string& kind, const nlohmann::ordered_json& record) const {
  BackendRequest request;
  request.op = BackendRequest::Op::AppendLog;
  request.target = kind;
  // Going through text turns the ordered record into the plain json type, which sorts its keys.
  request.body = nlohmann::json::parse(record.dump());
  connection_->Send(std::move(request), [kind](const BackendReply& reply) {
    if (!reply.ok())
      engine::Log::Warning("The " + kind + " log was not written: " + reply.Describe());
  });
}
