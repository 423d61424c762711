#pragma once

#include <optional>
#include <string>

// The address of a back-end server as the player gives it:
// "http://host:port", the scheme optional, the port required (the server
// has no standard port). Anything else (another scheme, a path, a port out
// of range, no host, a host with characters no host name has) is refused
// with the reason, before anything tries to connect.
struct BackendAddress {
  std::string host;  // a name, an IPv4 address, or an IPv6 address without brackets
  int port = 0;

  // "http://host:port", IPv6 addresses in brackets.
  std::string Origin() const;
  static std::optional<BackendAddress> Parse(const std::string& text, std::string* error);
};
