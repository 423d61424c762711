#include "ui/UI_CardFace.h"

#include <algorithm>

#include "app/E_CardElement.h"
#include "app/IllustManager.h"
#include "data/DatabaseCard/CardData.h"
#include "data/TableDataManager.h"
#include "data/TextTable.h"
#include "engine/render/Material.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/CardInfo.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UiPortrait.h"
#include "ui/UiSprites.h"

void UI_CardFace::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(180, 240);
  ui.Image("Background", "card_background_1").Fill().Bind("imgBackground", imgBackground);
  ui.Image("Illust", "silhouette_1")
      .Span(0.06f, 0.2f, 0.94f, 0.92f)
      .Raycast(false)
      .Bind("imgIllust", imgIllust);
  ui.Image("Frame", "card_frame_1").Fill().Raycast(false).Bind("imgFrame", imgFrame);
  ui.Image("Attribute", "card_attribute_1")
      .Span(0.03f, 0.8f, 0.27f, 0.98f)
      .Raycast(false)
      .Bind("imgAttribute", imgAttribute);
  ui.Image("Nationality", "card_nationality_1")
      .Span(0.73f, 0.8f, 0.97f, 0.98f)
      .Raycast(false)
      .Bind("imgNationality", imgNationality)
      .Children([&] {
        // Inside the shield's drawn outline, so a longer English name shrinks to stay on it,
        // whole even on the battle's small cards.
        ui.Label("Mark", "", 20)
            .Span(0.14f, 0.12f, 0.86f, 1)
            .Bold()
            .BestFit(6, 22)
            .Bind("textNationality", textNationality);
      });
  ui.Object("Info").Span(0.06f, 0.17f, 0.94f, 0.27f).Children([&] {
    ui.Label("Level", "", Palette::kSmallSize)
        .Span(0, 0, 0.42f, 1)
        .Bold()
        .BestFit(9, 18)
        .Align(engine::TextAnchor::MiddleLeft)
        .Bind("textLevel", textLevel);
    // Each star takes a fifth of the row, so a small face never spills its stars.
    ui.Object("Stars")
        .Span(0.36f, 0, 1, 1)
        .Bind("goStars", goStars)
        .Children([&] {
          for (int i = 0; i < kMaxStars; ++i) {
            const float share = 1.0f / kMaxStars;
            ScreenNode star = ui.Image("Star", "icon_star_empty");
            star.Span(share * static_cast<float>(i), 0.05f, share * static_cast<float>(i + 1), 0.95f)
                .Raycast(false);
            starImages_.push_back(star.object()->GetComponent<engine::Image>());
          }
        });
  });
  ui.Image("NamePlate", "card_nameplate")
      .Span(0.04f, 0.03f, 0.96f, 0.17f)
      .Raycast(false)
      .Children([&] {
        ui.Label("Name", "", 22)
            .Fill(6, 2, 6, 0)
            .Bold()
            .BestFit(10, 22)
            .Plain()
            .Bind("textName", textName);
      });
  ui.Image("Lock", "icon_lock")
      .Span(0.3f, 0.42f, 0.7f, 0.72f)
      .Raycast(false)
      .Active(false)
      .Bind("goLock", goLock);
}

std::shared_ptr<const engine::Sprite> UI_CardFace::Element(const CardBaseData& data, int element) {
  auto layer = static_cast<E_CardElement>(element);
  if (IllustManager* illust = IllustManager::Instance())
    if (auto sprite = illust->GetCardElement(data, layer)) return sprite;
  // Without the manager (or before its atlases load) the same names come
  // from the interface's own sprites.
  return UiSprites::Get(IllustManager::CardElementName(data, layer));
}

std::string UI_CardFace::NationMark(E_Nationality nation) {
  switch (nation) {
    case E_Nationality::we:
      return TextTable::Get(125009);
    case E_Nationality::chok:
      return TextTable::Get(125010);
    case E_Nationality::oh:
      return TextTable::Get(125011);
    default:
      return TextTable::Get(125012);
  }
}

void UI_CardFace::SetCard(const CardBaseData& data, const std::string& name, int level,
                          int starCount) {
  shown_ = data;
  stars_ = std::clamp(starCount, 0, kMaxStars);
  imgBackground->SetSprite(Element(data, static_cast<int>(E_CardElement::background)));
  imgFrame->SetSprite(Element(data, static_cast<int>(E_CardElement::frame)));
  imgAttribute->SetSprite(Element(data, static_cast<int>(E_CardElement::attribute)));
  imgNationality->SetSprite(Element(data, static_cast<int>(E_CardElement::nationality)));
  textNationality->SetText(NationMark(data.nationality));

  // The hero's own figure (or its picture from a file); before the faces are
  // loaded, the attribute's silhouette.
  std::string faceName = IllustManager::CardElementName(data, E_CardElement::illust);
  std::shared_ptr<const engine::Sprite> face =
      faceName.empty() ? UiSprites::Get("silhouette_" + std::to_string(static_cast<int>(data.attribute)))
                       : UiPortrait::Face(faceName);
  imgIllust->SetSprite(face);

  textName->SetText(name);
  textLevel->SetText(level > 0 ? "Lv." + std::to_string(level) : "");
  for (int i = 0; i < static_cast<int>(starImages_.size()); ++i)
    starImages_[i]->SetSprite(UiSprites::Get(i < stars_ ? "icon_star" : "icon_star_empty"));
  SetGrey(false);
}

void UI_CardFace::SetCardInfo(const CardInfo& info) {
  auto row = info.data();
  std::string name;
  CardBaseData data;
  if (row) {
    data = CardBaseData(*row);
    if (TableDataManager::Exists())
      name = TableDataManager::Instance()->GetLocalString(row->name_string_idx);
  }
  SetCard(data, name, info.level, info.enforcement);
  bool owned = info.isOn();
  SetGrey(!owned);
}

void UI_CardFace::SetCardIdx(int cardIdx) {
  CardInfo info(cardIdx, 1, 0);
  SetCardInfo(info);
}

void UI_CardFace::SetGrey(bool grey) {
  auto material = grey ? engine::Material::Grey() : engine::Material::Default();
  // The face's pictures never change, so they are gathered once.
  if (images_.empty()) images_ = gameObject()->GetComponentsInChildren<engine::Image>(true);
  for (engine::Image* image : images_) image->SetMaterial(material);
  goLock->SetActive(grey);
  // The lock itself stays in colour.
  if (auto* lock = goLock->GetComponent<engine::Image>())
    lock->SetMaterial(engine::Material::Default());
}
