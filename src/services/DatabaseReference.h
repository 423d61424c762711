#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "services/BackendConnection.h"

// A place in one of the two realtime-database instances of the back end:
// the instance's root, or a path under it built level by level. Reads,
// writes and watches go to the back end as the signed-in user; completions
// run on the main thread.
class DatabaseReference {
 public:
  // error is empty on success; value is null when nothing is stored.
  using ReadDone = std::function<void(const std::string& error, const nlohmann::json& value)>;
  using WriteDone = std::function<void(const std::string& error)>;
  using OnValue = std::function<void(const nlohmann::json& value)>;
  using OnError = std::function<void(const std::string& error)>;

  DatabaseReference(std::shared_ptr<BackendConnection> connection, int instance,
                    std::string path = "");

  DatabaseReference Child(const std::string& name) const;
  int instance() const { return instance_; }
  const std::string& path() const { return path_; }

  void GetValue(ReadDone done) const;
  void SetValue(const nlohmann::json& value, WriteDone done) const;
  // The text must be JSON; it is stored as the JSON it holds.
  void SetRawJsonValue(const std::string& json, WriteDone done) const;
  void RemoveValue(WriteDone done) const;
  // The value now, then after every change (null once removed). onError
  // runs when the watch is refused or breaks; it ends the watch.
  std::shared_ptr<BackendStream> ValueChanged(OnValue onValue, OnError onError) const;

 private:
  BackendRequest Request(BackendRequest::Op op) const;

  std::shared_ptr<BackendConnection> connection_;
  int instance_;
  std::string path_;
};
