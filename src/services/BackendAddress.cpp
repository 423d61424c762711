/*
 * Splits an address text into host and port and checks each part, then writes it back as an
 * origin. Parse strips the brackets of an IPv6 host and Origin adds them again.
 */
#include "services/BackendAddress.h"

#include <algorithm>

namespace {

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-' || c == '_';
}

bool IsIpv6Character(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' ||
         c == '.';
}

}  // namespace

std::string BackendAddress::Origin() const {
  bool ipv6 = host.find(':') != std::string::npos;
  return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::optional<BackendAddress> BackendAddress::Parse(const std::string& text, std::string* error) {
  auto refuse = [&]() -> std::optional<BackendAddress> {
    if (error) *error = "not a back-end address (http://host:port): " + text;
    return std::nullopt;
  };
  std::string rest = text;
  const std::string scheme = "http://";
  if (rest.find("://") != std::string::npos) {
    if (rest.compare(0, scheme.size(), scheme) != 0) return refuse();
    rest.erase(0, scheme.size());
  }
  while (!rest.empty() && rest.back() == '/') rest.pop_back();
  // The last colon parts host from port, as IPv6 hosts hold colons too: "[::1]:8080" splits into
  // "[::1]" and "8080".
  std::size_t colon = rest.rfind(':');
  if (colon == std::string::npos || colon == 0) return refuse();
  std::string host = rest.substr(0, colon);
  std::string port = rest.substr(colon + 1);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
    if (!std::all_of(host.begin(), host.end(), IsIpv6Character)) return refuse();
  } else if (host.size() > 253 || !std::all_of(host.begin(), host.end(), IsNameCharacter)) {
    return refuse();
  }
  // Five digits at most keep stoi from overflowing; 99999 still converts and is then refused by
  // the range check.
  if (port.empty() || port.size() > 5 ||
      !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return refuse();
  int number = std::stoi(port);
  if (number < 1 || number > 65535) return refuse();
  return BackendAddress{host, number};
}
