/*
 * Serves shared sprites and materials through one registered component. Awake registers it and
 * raises the resource flag; the getters then look up scene-given lists, with an out-of-range index
 * giving null in most of them.
 */
#include "app/ResourceLoader.h"

#include <algorithm>
#include <string>

#include "app/IllustManager.h"
#include "core/StatusNames.h"
#include "data/DataSet.h"
#include "engine/Log.h"
#include "engine/render/Material.h"

namespace {


}  // namespace

ResourceLoader::ResourceLoader()
    : defaultMaterial(engine::Material::Default()), grayMaterial(engine::Material::Grey()) {}

void ResourceLoader::Awake() {
  instance_ = this;
  // Nothing to wait for: the scene gave everything.
  DataSet::SetLoaded(DataSet::kResources);
}

void ResourceLoader::OnDestroy() {
  // Clears the handle only if it still points here, so destroying an older loader leaves a newer
  // one registered.
  if (instance_.get() == this) instance_.reset();
}

std::string ResourceLoader::StatusName(E_Status type) {
  int value = static_cast<int>(type);
  return StatusNames::Of(value);
}

ResourceLoader::SpritePtr ResourceLoader::At(const std::vector<SpritePtr>& sprites, int index) {
  if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
  return sprites[index];
}

ResourceLoader::SpritePtr ResourceLoader::GetStatusIcon(E_Status type) const {
  for (const StatusIconSet& set : statusIconSets)
    if (set.type == type) return set.sprite;
  engine::Log::Error("아이콘 없음 : " + StatusName(type));
  return statusIconOffSprite;
}

ResourceLoader::SpritePtr ResourceLoader::GetCardElementMiniSprite(
    const DatabaseCard::CardData& data, E_CardElement element) const {
  IllustManager* illust = IllustManager::Instance();
  // Without an illustration manager the caller gets null, so it must cope with no sprite.
  return illust ? illust->GetSmallCardElement(data, element) : nullptr;
}

ResourceLoader::SpritePtr ResourceLoader::GetEquipmentIcon(E_InventoryItemType type) const {
  return At(equipmentIconSprites, static_cast<int>(type));
}

ResourceLoader::SpritePtr ResourceLoader::GetGaugeFilled(bool isFull) const {
  return At(gaugeFilledSprites, isFull ? 1 : 0);
}

ResourceLoader::SpritePtr ResourceLoader::GetEquipmentFrame(E_Grade grade) const {
  if (equipmentFrameSprites.empty()) return nullptr;
  int last = static_cast<int>(equipmentFrameSprites.size()) - 1;
  // None is handled before the subtraction. With six frames, a grade of value 3 gives index 2 and
  // one of value 9 is clamped from 8 to 5.
  int index = grade == E_Grade::none ? 5 : static_cast<int>(grade) - 1;
  return equipmentFrameSprites[std::clamp(index, 0, last)];
}
