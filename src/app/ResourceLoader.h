#pragma once

#include <memory>
#include <vector>

#include "app/E_CardElement.h"
#include "core/E_Status.h"
#include "data/E_Grade.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "player/E_InventoryItemType.h"

class NumberResourceLoader;
namespace DatabaseCard {
class CardData;
}
namespace engine {
class Material;
class Sprite;
}  // namespace engine

// Shared pictures and materials every subsystem asks for: status icons,
// equipment-kind icons and frames, gauge fills, the stage-select button
// looks, and the normal and grey materials of battle cards. Its values are
// scene values (the scene gives them); it has nothing to load, so it sets the
// start-up barrier's resource flag as soon as it exists.
class ResourceLoader : public engine::Component {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  struct StatusIconSet {
    E_Status type = E_Status::NONE;
    SpritePtr sprite;
  };

  static ResourceLoader* Instance() { return instance_.get(); }
  // The damage-number digit provider of the battle registers itself here.
  static inline NumberResourceLoader* Number = nullptr;

  std::shared_ptr<const engine::Material> defaultMaterial;
  std::shared_ptr<const engine::Material> grayMaterial;
  std::shared_ptr<const engine::Material> cardLightMaterial;
  SpritePtr spriteLockIconSprite;
  // Indexed by E_InventoryItemType value.
  std::vector<SpritePtr> equipmentIconSprites;
  std::vector<SpritePtr> stageSelectButtonSprites;  // two looks
  std::vector<SpritePtr> gaugeFilledSprites;        // 0 not full, 1 full
  std::vector<SpritePtr> equipmentFrameSprites;     // by grade; at least six
  SpritePtr statusIconOffSprite;
  std::vector<StatusIconSet> statusIconSets;

  ResourceLoader();

  // The first set's icon of the kind; without one, the off sprite and an error.
  SpritePtr GetStatusIcon(E_Status type) const;
  // The small-card layer sprite of the illustration manager.
  SpritePtr GetCardElementMiniSprite(const DatabaseCard::CardData& data,
                                     E_CardElement element) const;
  SpritePtr GetEquipmentIcon(E_InventoryItemType type) const;
  SpritePtr GetGaugeFilled(bool isFull) const;
  // Grade none gives the sixth frame; others grade - 1, clamped to the list.
  SpritePtr GetEquipmentFrame(E_Grade grade) const;

  // The kind's value name ("attackDamageMultiplier"), or its number.
  static std::string StatusName(E_Status type);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static SpritePtr At(const std::vector<SpritePtr>& sprites, int index);

  static inline engine::Handle<ResourceLoader> instance_;
};
