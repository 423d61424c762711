#pragma once

#include <string>

// The mail to support that the settings screen opens: the subject and the
// player's text, then the user id, the device model and the system, so
// support can find the account; written as a "mailto:" address.
class SupportMail {
 public:
  // Form escaping of the UTF-8 bytes, with every space as "%20", never "+"
  // (a typed "+" is escaped as "%2B").
  static std::string EscapeURL(const std::string& text);
  static std::string Body(const std::string& text, const std::string& userId,
                          const std::string& model, const std::string& os);
  static std::string Address(const std::string& email, const std::string& subject,
                             const std::string& body);
};
