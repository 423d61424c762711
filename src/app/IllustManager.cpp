/*
 * Turns card, item and page data into sprites in two steps: a static method builds a name from a
 * pattern, then Lookup fetches it from the atlas holding that kind of picture. The atlas pointers
 * start null and are filled over successive frames by the routine that Start launches. A getter
 * called early therefore returns null, and since no result is remembered here, the same call can
 * succeed later.
 */
#include "app/IllustManager.h"

#include "data/DataSet.h"
#include "data/DatabaseCard/CardData.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteAtlas.h"
#include "player/CardBaseData.h"

namespace {

std::string Numbered(const char* prefix, int value) {
  return prefix + std::to_string(value);
}

}  // namespace

void IllustManager::Awake() {
  // A later instance takes the place of an earlier one without a check, which is why OnDestroy
  // compares before it resets.
  instance_ = this;
}

void IllustManager::OnDestroy() {
  // An instance that has already been replaced must not clear the handle of its successor.
  if (instance_.get() == this) instance_.reset();
}

void IllustManager::Start() {
  StartRoutine(IELoadAtlases());
}

engine::Routine IllustManager::IELoadAtlases() {
  // One atlas a frame, in the order the loads are started; each completion
  // fills its field.
  atlasEquipment = &engine::SpriteAtlas::Register(atlasEquipmentReference);
  co_await engine::NextFrame{};
  atlasCardElement = &engine::SpriteAtlas::Register(atlasCardElementReference);
  co_await engine::NextFrame{};
  atlasSkillIcon = &engine::SpriteAtlas::Register(atlasSkillIconReference);
  co_await engine::NextFrame{};
  atlasWebtoon = &engine::SpriteAtlas::Register(atlasWebtoonReference);
  co_await engine::NextFrame{};
  atlasHeroFace = &engine::SpriteAtlas::Register(atlasFaceReference);
  while (!allLoaded()) co_await engine::NextFrame{};
  // Reached only once all five pointers are set, so whatever waits on this flag can expect the
  // atlases to be present.
  DataSet::SetLoaded(DataSet::kIllustrations);
}

bool IllustManager::allLoaded() const {
  return atlasHeroFace && atlasEquipment && atlasCardElement && atlasSkillIcon && atlasWebtoon;
}

IllustManager::SpritePtr IllustManager::Lookup(engine::SpriteAtlas* atlas,
                                               const std::string& name) {
  // A null atlas is one not loaded yet; an empty name is how the name builders report that there
  // is no picture for the request.
  if (!atlas || name.empty()) return nullptr;
  SpritePtr sprite = atlas->GetSprite(name);
  // A bare placeholder means the atlas has no picture of that name.
  if (!sprite || sprite->isPlaceholder()) return nullptr;
  return sprite;
}

std::string IllustManager::LightColorName(E_Grade grade) {
  switch (grade) {
    case E_Grade::normal:
      return "yellow";
    case E_Grade::rare:
      return "green";
    case E_Grade::specialRare:
      return "blue";
    case E_Grade::superSpecialRare:
      return "purple";
    // Takes in every grade not named above, including values outside the enum.
    default:
      return "red";
  }
}

// The illustration name comes straight from the card data, while the rest are a prefix plus the
// number of an enum value. A rare card's light is "light_green". Elements without a case, such as
// grade or smallFrame, give an empty name, which Lookup turns into null.
std::string IllustManager::CardElementName(const CardBaseData& data, E_CardElement element) {
  switch (element) {
    case E_CardElement::illust:
      return data.character_img_name;
    case E_CardElement::frame:
      return Numbered("card_frame_", static_cast<int>(data.grade));
    case E_CardElement::background:
      return Numbered("card_background_", static_cast<int>(data.grade));
    case E_CardElement::attribute:
      return Numbered("card_attribute_", static_cast<int>(data.attribute));
    case E_CardElement::light:
      return "light_" + LightColorName(data.grade);
    case E_CardElement::nationality:
      return Numbered("card_nationality_", static_cast<int>(data.nationality));
    case E_CardElement::typeIcon:
      return data.isBoss() ? "icon_boss" : "icon_normal";
    default:
      return "";
  }
}

// The small layout has its own prefixes but shares "card_attribute_" with the large one. A grade
// of 3 gives "small_card_frame2_3" for the frame. Light, nationality and typeIcon have no case
// here, so they yield no sprite.
std::string IllustManager::SmallCardElementName(const DatabaseCard::CardData& data,
                                                E_CardElement element) {
  switch (element) {
    case E_CardElement::illust:
      return data.character_small_img_name;
    case E_CardElement::frame:
      return Numbered("small_card_frame2_", data.grade);
    case E_CardElement::background:
      return Numbered("small_card_background_", data.grade);
    case E_CardElement::attribute:
      return Numbered("card_attribute_", data.attribute);
    case E_CardElement::smallFrame:
      return Numbered("small_miniframe_", data.grade);
    default:
      return "";
  }
}

std::string IllustManager::EquipmentName(E_InventoryItem item) {
  int id = static_cast<int>(item);
  if (id < 200 || id > 600) return "";
  // The named values: W1-W20, H1-H20, N1-N8, B1-B8.
  struct Range {
    int first;
    int count;
    char letter;
  };
  // Each range maps its ids to a letter and a number counted from 1: 207 is in the first, so 207 -
  // 201 + 1 gives "equipment_w7". The n range ends at 408, so 409 falls through to the plain
  // number.
  for (Range r : {Range{201, 20, 'w'}, Range{301, 20, 'h'}, Range{401, 8, 'n'}, Range{501, 8, 'b'}})
    if (id >= r.first && id < r.first + r.count)
      return std::string("equipment_") + r.letter + std::to_string(id - r.first + 1);
  // Ids in the gaps between the ranges end here, for example 250 as "equipment_250".
  return "equipment_" + std::to_string(id);
}

std::string IllustManager::WebtoonName(const std::string& page) {
  std::string name;
  // Drops the letter wherever it stands, not just at the end: "1a_2a" becomes "1_2".
  for (char c : page)
    if (c != 'a') name += c;
  return name;
}

IllustManager::SpritePtr IllustManager::GetCardElement(const CardBaseData& data,
                                                       E_CardElement element) const {
  std::string name = CardElementName(data, element);
  // Illustrations live in the face atlas and all other elements in the card element atlas, so the
  // element picks the atlas as well as the name.
  if (element == E_CardElement::illust) return Lookup(atlasHeroFace, name);
  return Lookup(atlasCardElement, name);
}

IllustManager::SpritePtr IllustManager::GetCardElement(const DatabaseCard::CardData& data,
                                                       E_CardElement element) const {
  // Converting to CardBaseData first lets both overloads share one set of name patterns.
  return GetCardElement(CardBaseData(data), element);
}

IllustManager::SpritePtr IllustManager::GetCardElement(const std::string& path) const {
  return Lookup(atlasCardElement, path);
}

IllustManager::SpritePtr IllustManager::GetSmallCardElement(const DatabaseCard::CardData& data,
                                                            E_CardElement element) const {
  std::string name = SmallCardElementName(data, element);
  if (element == E_CardElement::illust) return Lookup(atlasHeroFace, name);
  return Lookup(atlasCardElement, name);
}

IllustManager::SpritePtr IllustManager::GetFaceSprite(const std::string& path) const {
  return Lookup(atlasHeroFace, path);
}

IllustManager::SpritePtr IllustManager::GetSkillIconSprite(const std::string& path) const {
  return Lookup(atlasSkillIcon, path);
}

IllustManager::SpritePtr IllustManager::GetEquipmentSprite(const std::string& path) const {
  return Lookup(atlasEquipment, path);
}

IllustManager::SpritePtr IllustManager::GetEquipmentSprite(E_InventoryItem item) const {
  return Lookup(atlasEquipment, EquipmentName(item));
}

IllustManager::SpritePtr IllustManager::GetNationalitySprite(E_Nationality nnn) const {
  return Lookup(atlasCardElement, Numbered("card_nationality_", static_cast<int>(nnn)));
}

IllustManager::SpritePtr IllustManager::GetAttributeSprite(E_Attribute attr) const {
  return Lookup(atlasCardElement, Numbered("card_attribute_", static_cast<int>(attr)));
}

IllustManager::SpritePtr IllustManager::GetGradeBackgroundSprite(E_Grade grade) const {
  // Uses the same prefix as the background case of SmallCardElementName, so a renamed picture
  // needs both places changed.
  return Lookup(atlasCardElement, Numbered("small_card_background_", static_cast<int>(grade)));
}

IllustManager::SpritePtr IllustManager::GetWebtoon(const std::string& path) const {
  return Lookup(atlasWebtoon, WebtoonName(path));
}

bool IllustManager::IsExistSprite(const std::string& path) const {
  // Looks in the face atlas alone, and answers false for every name until that atlas is loaded.
  return GetFaceSprite(path) != nullptr;
}
