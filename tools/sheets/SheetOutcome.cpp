/*
 * Maps each kind of request ending to a short fixed text for messages.
 */
#include "SheetOutcome.h"

namespace sheets {

const char* SheetOutcome::Name(Kind kind) {
  switch (kind) {
    case Kind::Done:
      return "done";
    case Kind::Busy:
      return "busy";
    case Kind::Refused:
      return "refused";
    case Kind::Transport:
      return "no reply";
    case Kind::Status:
      return "HTTP error";
    case Kind::BadReply:
      return "bad reply";
    case Kind::Auth:
      return "password refused";
    case Kind::Error:
      return "service error";
    case Kind::Callback:
      return "callback failed";
  }
  // Reached only by a value outside the enumeration; a new Kind needs its own case or it reads as
  // "failed".
  return "failed";
}

}  // namespace sheets
