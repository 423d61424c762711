#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Vec2.h"

namespace engine {

class Sprite;

// A named set of sprites, found by name. Registering an atlas picks up the
// PNG files under <resources>/sprites/<atlas name>/ (one sprite per file,
// named after it). No art ships with the game, so asking for a sprite that
// no file provides gives what the installed maker draws for that name, or
// else a placeholder of that name; either is made once and kept.
class SpriteAtlas {
 public:
  static constexpr float kDefaultPixelSize = 100;
  // Makes the sprite of a name no file provides (art drawn in code); null
  // when it has nothing for the name.
  using Maker = std::function<std::shared_ptr<const Sprite>(const std::string& atlas,
                                                            const std::string& name)>;
  // Used by every atlas from then on; null goes back to plain placeholders.
  static void SetMaker(Maker maker);

  // The atlas of this name, made (and its folder read) on first call.
  static SpriteAtlas& Register(const std::string& name);
  // Null for an unknown atlas.
  static SpriteAtlas* Get(const std::string& name);
  static std::vector<std::string> RegisteredNames();
  static void ClearRegistry();
  // Where the PNG files of an atlas are looked for.
  static std::filesystem::path FolderOf(const std::string& atlasName);

  explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // The sprite of this name: from its file, or a placeholder of the default
  // size made now. Null only for an empty name.
  std::shared_ptr<const Sprite> GetSprite(const std::string& name);
  bool HasSprite(const std::string& name) const;
  // Declares a sprite: its PNG when the atlas folder has one, else the
  // maker's sprite, else a placeholder of this pixel size. An existing sprite of the name is kept.
  std::shared_ptr<const Sprite> AddSprite(const std::string& name,
                                          Vec2 pixelSize = {kDefaultPixelSize, kDefaultPixelSize},
                                          float pixelsPerUnit = 100);
  // Puts a sprite in, replacing one of the same name.
  void Add(std::shared_ptr<const Sprite> sprite);
  int spriteCount() const { return static_cast<int>(sprites_.size()); }
  std::vector<std::string> spriteNames() const;
  // Reads the atlas folder again (sprites of the files found are replaced).
  void LoadFolder();

 private:
  std::string name_;
  std::map<std::string, std::shared_ptr<const Sprite>> sprites_;
};

}  // namespace engine
