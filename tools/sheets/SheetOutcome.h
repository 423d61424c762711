#pragma once

#include <string>

namespace sheets {

// How one request of a sheet client ended, so that the tool can say what
// failed (and exit with a code that says it) without parsing messages.
struct SheetOutcome {
  enum class Kind {
    Done,        // sent, answered, the reply read and handed on
    Busy,        // dropped: another request of the client is outstanding
    Refused,     // not sent: no usable address or password
    Transport,   // no reply: no connection, the time-out, a dropped connection
    Status,      // an HTTP status other than 200
    BadReply,    // a reply that is not what the instruction answers
    Auth,        // the service refused the password
    Error,       // the service could not carry the instruction out
    Callback,    // the caller's callback failed
  };
  Kind kind = Kind::Done;
  std::string message;

  bool ok() const { return kind == Kind::Done; }
  static const char* Name(Kind kind);
};

}  // namespace sheets
