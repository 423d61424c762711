/*
 * Resolves sprite names within named atlases, which a process-wide registry owns. Registering an
 * atlas loads its folder once; a later request for a name not yet held goes through AddSprite,
 * which stores whatever it settles on, so repeated requests share one object. The maker is common
 * to the atlases and is consulted while a name is first resolved, so installing another leaves
 * stored sprites as they are.
 */
#include "engine/sprites/SpriteAtlas.h"

#include <system_error>

#include "engine/Files.h"
#include "engine/sprites/Sprite.h"

namespace engine {
namespace {

std::map<std::string, std::unique_ptr<SpriteAtlas>>& Registry() {
  static std::map<std::string, std::unique_ptr<SpriteAtlas>> atlases;
  return atlases;
}

SpriteAtlas::Maker& InstalledMaker() {
  static SpriteAtlas::Maker maker;
  return maker;
}

}  // namespace

void SpriteAtlas::SetMaker(Maker maker) {
  InstalledMaker() = std::move(maker);
}

SpriteAtlas& SpriteAtlas::Register(const std::string& name) {
  auto& atlases = Registry();
  auto it = atlases.find(name);
  if (it != atlases.end()) return *it->second;
  auto atlas = std::make_unique<SpriteAtlas>(name);
  atlas->LoadFolder();
  // The map holds pointers, so the returned reference stays good as more atlases are added, until
  // ClearRegistry destroys them.
  return *atlases.emplace(name, std::move(atlas)).first->second;
}

SpriteAtlas* SpriteAtlas::Get(const std::string& name) {
  auto& atlases = Registry();
  auto it = atlases.find(name);
  return it == atlases.end() ? nullptr : it->second.get();
}

std::vector<std::string> SpriteAtlas::RegisteredNames() {
  std::vector<std::string> names;
  // The map is ordered, so names come out sorted.
  for (const auto& [name, atlas] : Registry()) names.push_back(name);
  return names;
}

void SpriteAtlas::ClearRegistry() {
  Registry().clear();
}

std::filesystem::path SpriteAtlas::FolderOf(const std::string& atlasName) {
  return Files::ResourcesPath() / "sprites" / atlasName;
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  return AddSprite(name);
}

bool SpriteAtlas::HasSprite(const std::string& name) const {
  return sprites_.count(name) > 0;
}

std::shared_ptr<const Sprite> SpriteAtlas::AddSprite(const std::string& name, Vec2 pixelSize,
                                                     float pixelsPerUnit) {
  if (name.empty()) return nullptr;
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  std::shared_ptr<const Sprite> sprite;
  std::filesystem::path file = FolderOf(name_) / (name + ".png");
  std::error_code ec;
  // Each source is tried only if the one before gave nothing, so an unreadable PNG still falls
  // through to the maker. pixelSize matters to the placeholder alone: a file brings its own size
  // and the maker is passed just the two names.
  if (std::filesystem::is_regular_file(file, ec)) sprite = Sprite::Load(name, file, pixelsPerUnit);
  if (!sprite && InstalledMaker()) sprite = InstalledMaker()(name_, name);
  if (!sprite) sprite = Sprite::CreatePlaceholder(name, pixelSize, pixelsPerUnit);
  sprites_[name] = sprite;
  return sprite;
}

void SpriteAtlas::Add(std::shared_ptr<const Sprite> sprite) {
  // Holders of a replaced sprite keep the old one alive through their shared pointer.
  if (sprite) sprites_[sprite->name()] = std::move(sprite);
}

std::vector<std::string> SpriteAtlas::spriteNames() const {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : sprites_) names.push_back(name);
  return names;
}

void SpriteAtlas::LoadFolder() {
  std::error_code ec;
  std::filesystem::path folder = FolderOf(name_);
  if (!std::filesystem::is_directory(folder, ec)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec) || entry.path().extension() != ".png") continue;
    std::string name = entry.path().stem().string();
    // A file that fails to load leaves an earlier sprite of that name in place.
    if (auto sprite = Sprite::Load(name, entry.path())) sprites_[name] = std::move(sprite);
  }
}

}  // namespace engine
