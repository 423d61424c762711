/*
 * Builds a mailto address with the subject and body percent-encoded, so line breaks and non-ASCII
 * text survive inside the query. Body makes the plain text and Address does the escaping, so text
 * must not be escaped beforehand.
 */
#include "app/SupportMail.h"

#include <cctype>

std::string SupportMail::EscapeURL(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // Reading bytes as unsigned keeps isalnum within its valid input and c >> 4 within 0..15. The
  // two bytes C3 A9 of an accented e become "%C3%A9".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += "%20";
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string SupportMail::Body(const std::string& text, const std::string& userId,
                              const std::string& model, const std::string& os) {
  return text + ".\n\n\n\n________User ID : " + userId + "\n\nDevice Model : " + model +
         "\n\nDevice OS : " + os + "\n\n________";
}

std::string SupportMail::Address(const std::string& email, const std::string& subject,
                                 const std::string& body) {
  return "mailto:" + email + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
}
