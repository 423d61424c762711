/*
 * Gives each operation a short fixed name; the texts are literals, so the pointer stays valid and
 * must not be freed.
 */
#include "services/BackendRequest.h"

const char* BackendRequest::OpName(Op op) {
  // There is no default case, so a compiler that checks enum switches can point out a new Op
  // without a name.
  switch (op) {
    case Op::CreateProviderAccount:
      return "provider account";
    case Op::SignInAnonymously:
      return "anonymous sign-in";
    case Op::SignInWithProvider:
      return "provider sign-in";
    case Op::LinkProvider:
      return "link";
    case Op::CurrentUser:
      return "current user";
    case Op::UpdateProfile:
      return "profile";
    case Op::SignOut:
      return "sign-out";
    case Op::ReadValue:
      return "read";
    case Op::WriteValue:
      return "write";
    case Op::RemoveValue:
      return "remove";
    case Op::WatchValue:
      return "watch";
    case Op::CallFunction:
      return "function";
    case Op::AppendLog:
      return "log";
    case Op::LogEvent:
      return "analytics";
    case Op::GetRemoteConfig:
      return "configuration";
    case Op::PublishChat:
      return "chat publish";
    case Op::SubscribeChat:
      return "chat subscribe";
  }
  // Reached only by a value outside the listed operations.
  return "request";
}
