#pragma once

#include <string>

// A typed message of the back end's message form: its kind and the id of
// what it concerns. No message of this form is sent yet; PlayerCreateClass
// is its one kind.
class Message {
 public:
  Message(std::string type, std::string sid);
  virtual ~Message() = default;

  std::string type;
  std::string sid;
};
