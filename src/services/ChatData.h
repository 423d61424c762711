#pragma once

#include <optional>
#include <string>

// One chat message. It travels through the chat channel as JSON with
// exactly these five keys in this order: "uid", "name", "rank", "face_path",
// "msg". An empty name marks a system line; for those, rank 1 shows it as
// an alert. Rank -1 never travels: it is the local marker that clears the
// large panel's list.
class ChatData {
 public:
  static constexpr int kClearMarker = -1;

  std::string uid;
  std::string name;
  int rank = 0;
  std::string face_path;
  std::string msg;

  std::string ToJson() const;
  // None when the text is not a JSON object or a key holds the wrong type;
  // a missing key leaves its field at the default.
  static std::optional<ChatData> FromJson(const std::string& text);
};
