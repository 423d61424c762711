#pragma once

#include <memory>
#include <string>

#include "app/E_CardElement.h"
#include "data/E_Grade.h"
#include "data/E_InventoryItem.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "player/E_Attribute.h"
#include "player/E_Nationality.h"

class CardBaseData;
namespace DatabaseCard {
class CardData;
}
namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

// Owns the five sprite atlases of the game's pictures (hero faces,
// equipment, card elements, skill icons, comic pages), loads them one a
// frame at start-up, reports the start-up barrier's illustration flag once
// all five are there, and turns game data into sprites by the fixed name
// patterns (card_frame_{grade}, equipment_w1, ...). A name an atlas lacks,
// or an atlas not loaded yet, gives no sprite.
class IllustManager : public engine::Component {
 public:
  // Atlas names: the folders under assets/sprites/ their PNGs come from.
  static constexpr const char* kHeroFaceAtlas = "HeroFace";
  static constexpr const char* kEquipmentAtlas = "Equipment";
  static constexpr const char* kCardElementAtlas = "CardElement";
  static constexpr const char* kSkillIconAtlas = "SkillIcon";
  static constexpr const char* kWebtoonAtlas = "Webtoon";

  static IllustManager* Instance() { return instance_.get(); }

  engine::SpriteAtlas* atlasHeroFace = nullptr;
  engine::SpriteAtlas* atlasEquipment = nullptr;
  engine::SpriteAtlas* atlasCardElement = nullptr;
  engine::SpriteAtlas* atlasSkillIcon = nullptr;
  engine::SpriteAtlas* atlasWebtoon = nullptr;
  // Scene values: which atlas each field loads.
  std::string atlasFaceReference = kHeroFaceAtlas;
  std::string atlasEquipmentReference = kEquipmentAtlas;
  std::string atlasCardElementReference = kCardElementAtlas;
  std::string atlasSkillIconReference = kSkillIconAtlas;
  std::string atlasWebtoonReference = kWebtoonAtlas;

  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  SpritePtr GetCardElement(const CardBaseData& data, E_CardElement element) const;
  SpritePtr GetCardElement(const DatabaseCard::CardData& data, E_CardElement element) const;
  SpritePtr GetCardElement(const std::string& path) const;
  SpritePtr GetSmallCardElement(const DatabaseCard::CardData& data, E_CardElement element) const;
  SpritePtr GetFaceSprite(const std::string& path) const;
  SpritePtr GetHeroSprite(const std::string& path) const { return GetFaceSprite(path); }
  SpritePtr GetSmallHeroSprite(const std::string& path) const { return GetFaceSprite(path); }
  SpritePtr GetSkillIconSprite(const std::string& path) const;
  SpritePtr GetEquipmentSprite(const std::string& path) const;
  SpritePtr GetEquipmentSprite(E_InventoryItem item) const;
  SpritePtr GetNationalitySprite(E_Nationality nnn) const;
  SpritePtr GetAttributeSprite(E_Attribute attr) const;
  SpritePtr GetGradeBackgroundSprite(E_Grade grade) const;
  SpritePtr GetWebtoon(const std::string& path) const;
  bool IsExistSprite(const std::string& path) const;

  // The sprite names by the patterns (empty: no sprite).
  static std::string CardElementName(const CardBaseData& data, E_CardElement element);
  static std::string SmallCardElementName(const DatabaseCard::CardData& data,
                                          E_CardElement element);
  // "equipment_w1" for W1 (201); an id in 200..600 without a value name is
  // written as its number; outside that range, empty.
  static std::string EquipmentName(E_InventoryItem item);
  // The page name with every lower-case "a" removed.
  static std::string WebtoonName(const std::string& page);
  // "yellow", "green", "blue", "purple", else "red".
  static std::string LightColorName(E_Grade grade);

  bool allLoaded() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine IELoadAtlases();
  static SpritePtr Lookup(engine::SpriteAtlas* atlas, const std::string& name);

  static inline engine::Handle<IllustManager> instance_;
};
