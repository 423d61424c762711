#pragma once

#include <string>

#include <nlohmann/json.hpp>

// One request to the back end, in a form both transports understand: the
// operation, the bearer token of the signed-in session, and what the
// operation works on. `target` is the database path, the function name, the
// log kind or the chat channel; `body` is the JSON the operation takes.
struct BackendRequest {
  enum class Op {
    CreateProviderAccount,
    SignInAnonymously,
    SignInWithProvider,
    LinkProvider,
    CurrentUser,
    UpdateProfile,
    SignOut,
    ReadValue,
    WriteValue,
    RemoveValue,
    WatchValue,
    CallFunction,
    AppendLog,
    LogEvent,
    GetRemoteConfig,
    PublishChat,
    SubscribeChat,
  };

  Op op = Op::CurrentUser;
  std::string token;
  int instance = 1;
  std::string target;
  nlohmann::json body = nlohmann::json::object();

  static const char* OpName(Op op);
};
