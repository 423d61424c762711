#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// A player's or hero's portrait by its face name, never a blank square: any name the face atlas
// is asked for gets a figure (a hero's, a leader's, the player's commander, or one chosen from
// the name). Another player's avatar with no face name stored is that player's own figure,
// chosen from their id, so each user looks the same everywhere and unlike the next; only a face
// with neither shows the plain soldier.
class UiPortrait {
 public:
  static constexpr const char* kFallback = "silhouette_1";
  static std::shared_ptr<const engine::Sprite> Face(const std::string& path);
  // A user's avatar: the face they chose, else the figure of their id.
  static std::shared_ptr<const engine::Sprite> UserFace(const std::string& path, const std::string& userId);
  // The face atlas's name for a user with no face name ("user_{id}").
  static std::string UserFaceName(const std::string& userId);
};
