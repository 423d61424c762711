#pragma once

// An open watch or chat subscription of a transport. Its events come on a
// thread of the transport; Cancel ends it, and once Cancel returns no
// callback of the stream runs any more.
class BackendStream {
 public:
  virtual ~BackendStream() = default;
  virtual void Cancel() = 0;
};
