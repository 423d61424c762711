#include "ui/UI_CardFace.h"

#include <algorithm>
#include <cmath>

#include "app/E_CardElement.h"
#include "app/IllustManager.h"
#include "data/DatabaseCard/CardData.h"
#include "data/TableDataManager.h"
#include "data/TextTable.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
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
  info_ = &ui.Object("Info").Span(0.06f, 0.17f, 0.94f, 0.27f).Children([&] {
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
  }).object()->transform();
  namePlate_ = &ui.Image("NamePlate", "card_nameplate")
      .Span(0.04f, 0.03f, 0.96f, 0.17f)
      .Raycast(false)
      .Children([&] {
        ui.Label("Name", "", 22)
            .Fill(6, 2, 6, 0)
            .Bold()
            .BestFit(10, 22)
            .Plain()
            .Bind("textName", textName);
      }).object()->transform();
  badge_ = ui.Image("LevelBadge", "card_nameplate")
      .Raycast(false)
      .Active(false)
      .Children([&] {
        ui.Label("Number", "", 14)
            .Fill()
            .Bold()
            .Plain()
            .Align(engine::TextAnchor::MiddleCenter)
            .TextColor(Palette::Gold())
            .Bind("textLevelBadge", textLevelBadge);
      })
      .object();
  ui.Image("Lock", "icon_lock")
      .Span(0.3f, 0.42f, 0.7f, 0.72f)
      .Raycast(false)
      .Active(false)
      .Bind("goLock", goLock);
}

namespace {

// A face drawn shorter than this many lines of the screen's least text size is laid out compactly.
constexpr float kCompactBelowLines = 14;

// Places a part of the face between two corners given as shares of its parent's rectangle, from the bottom left.
void PlaceOnFace(engine::Transform& part, float x0, float y0, float x1, float y1) {
  part.SetAnchors({x0, y0}, {x1, y1});
  part.SetPivot({0.5f, 0.5f});
  part.SetSizeDelta({0, 0});
  part.SetAnchoredPosition({0, 0});
}

}  // namespace

void UI_CardFace::OnEnable() {
  FitToShownSize();
}

void UI_CardFace::LateUpdate() {
  FitToShownSize();
}

void UI_CardFace::FitToShownSize() {
  if (!badge_) return;  // not built yet
  const float height = ShownHeight();
  if (!(height > 0.5f)) return;
  const int minPixels = engine::Text::MinimumPixelSize(engine::Screen::width(), engine::Screen::height());
  const bool compact = height < kCompactBelowLines * static_cast<float>(minPixels);
  const bool wasCompact = compact_;
  if (compact && (!compact_ || std::abs(height - laidHeight_) > 0.5f ||
                  minPixels != laidMinPixels_ || textName->text() != laidName_))
    LayCompact(height, minPixels);
  else if (!compact && compact_)
    LayFull();
  if (compact_ != wasCompact && onCompactChanged) onCompactChanged(compact_);
  if (!compact_) return;
  std::string number = LevelNumber(textLevel->text());
  if (number != textLevelBadge->text()) textLevelBadge->SetText(number);
  if (badge_->activeSelf() == number.empty()) badge_->SetActive(!number.empty());
}

float UI_CardFace::ShownHeight() const {
  engine::Rect r = transform().worldRect();
  const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
  if (!canvas) return r.height;
  const float z = transform().position().z;
  engine::Vec2 bottom = canvas->WorldToScreen({r.x, r.y, z});
  engine::Vec2 top = canvas->WorldToScreen({r.x, r.y + r.height, z});
  return std::abs(top.y - bottom.y);
}

void UI_CardFace::LayFull() {
  compact_ = false;
  PlaceOnFace(*info_, 0.06f, 0.17f, 0.94f, 0.27f);
  PlaceOnFace(goStars->transform(), 0.36f, 0, 1, 1);
  textLevel->gameObject()->SetActive(true);
  PlaceOnFace(*namePlate_, 0.04f, 0.03f, 0.96f, 0.17f);
  PlaceOnFace(imgNationality->transform(), 0.73f, 0.8f, 0.97f, 0.98f);
  textNationality->SetResizeTextMaxSize(22);
  textName->SetFontStyle(engine::Text::FontStyle::Bold);
  engine::Transform& name = textName->transform();
  name.SetSizeDelta({-12, -2});
  name.SetAnchoredPosition({0, -1});
  textName->SetFontSize(22);
  textName->SetResizeTextMaxSize(22);
  textName->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);
  badge_->SetActive(false);
}

void UI_CardFace::LayCompact(float shownHeight, int minPixels) {
  compact_ = true;
  laidHeight_ = shownHeight;
  laidMinPixels_ = minPixels;
  const engine::Rect own = transform().rect();
  if (!(own.height > 0) || !(own.width > 0)) return;
  // Sizes are worked out in screen pixels, then turned into shares of the face and font sizes
  // in its own units.
  const float perUnit = shownHeight / own.height;
  const float shownWidth = own.width * perUnit;
  const float least = static_cast<float>(minPixels);
  laidName_ = textName->text();
  const float line = static_cast<float>(engine::FontLibrary::GetMetrics(minPixels, false).lineSkip);
  const float plate = std::max(line + 3, 0.19f * shownHeight);
  const float badgeHeight = std::max(1.3f * least, 0.14f * shownHeight);
  const float badgeWidth = std::max(2.2f * least, 0.3f * shownWidth);
  const float gap = std::max(1.f, 0.02f * shownHeight);
  const float side = 0.04f * shownWidth;
  auto across = [&](float px) { return px / shownWidth; };
  auto up = [&](float px) { return px / shownHeight; };
  auto fontOf = [&](float px) { return std::max(1, static_cast<int>(std::lround(px / perUnit))); };

  // The name on a plate across the whole card.
  PlaceOnFace(*namePlate_, 0, 0, 1, up(plate));
  engine::Transform& name = textName->transform();
  name.SetSizeDelta({-2 / perUnit, 0});
  name.SetAnchoredPosition({0, 0});
  // Every face of one size writes its name at one size, on one line: a name longer than any
  // hero's ends in "…" rather than shrinking alone or taking two lines.
  const int nameSize = fontOf(static_cast<float>(
      NamePixels(shownWidth - 2, static_cast<int>(0.78f * plate), minPixels)));
  textName->SetFontSize(nameSize);
  textName->SetResizeTextMaxSize(nameSize);
  textName->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
  // Regular weight: a name reads whole where bold would need "…".
  textName->SetFontStyle(engine::Text::FontStyle::Normal);

  // The nation's badge no smaller than its mark at the least size (the mark spans 0.72 of it):
  // one glyph in Korean, a short word in English.
  const float mark = engine::FontLibrary::Width(textNationality->text(), minPixels, true);
  const float nation = std::max({1.75f * least, 0.26f * shownWidth, mark / 0.72f + 4});
  const float corner = 0.03f * shownWidth;
  PlaceOnFace(imgNationality->transform(), 1 - across(corner + nation), 1 - up(corner + nation),
        1 - across(corner), 1 - up(corner));
  textNationality->SetResizeTextMaxSize(fontOf(0.7f * nation));

  // The level's number on a badge above the plate's left end, the stars beside it.
  const float badgeTop = plate + gap + badgeHeight;
  PlaceOnFace(badge_->transform(), across(side), up(plate + gap), across(side + badgeWidth), up(badgeTop));
  textLevelBadge->SetFontSize(fontOf(0.88f * badgeHeight));
  textLevel->gameObject()->SetActive(false);
  const float starsFrom = side + badgeWidth + gap;
  const float starsHeight = std::min(0.7f * badgeHeight, (shownWidth - side - starsFrom) / 5);
  const float starsMiddle = plate + gap + badgeHeight / 2;
  PlaceOnFace(*info_, across(starsFrom), up(starsMiddle - starsHeight / 2),
        across(starsFrom + kMaxStars * starsHeight), up(starsMiddle + starsHeight / 2));
  PlaceOnFace(goStars->transform(), 0, 0, 1, 1);
}

int UI_CardFace::NamePixels(float width, int largest, int least) {
  // The widest of the heroes' names in the chosen language.
  std::string widest;
  float widestAt = 0;
  for (const auto& row : DatabaseCard::CardData::CardDataList) {
    if (!row) continue;
    std::string name = TextTable::Get(row->name_string_idx);
    float w = engine::FontLibrary::Width(name, least, false);
    if (w > widestAt) {
      widest = std::move(name);
      widestAt = w;
    }
  }
  int px = std::max(largest, least);
  while (px > least && engine::FontLibrary::Width(widest, px, false) > width) --px;
  return px;
}

std::string UI_CardFace::LevelNumber(const std::string& levelText) {
  std::string number = levelText;
  if (number.rfind("Lv.", 0) == 0) number.erase(0, 3);
  number.erase(0, number.find_first_not_of(' '));
  return number;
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
  // A face given no name shows no plate rather than a blank bar.
  namePlate_->gameObject()->SetActive(!name.empty());
  textLevel->SetText(level > 0 ? "Lv." + std::to_string(level) : "");
  for (int i = 0; i < static_cast<int>(starImages_.size()); ++i)
    starImages_[i]->SetSprite(UiSprites::Get(i < stars_ ? "icon_star" : "icon_star_empty"));
  SetGrey(false);
  FitToShownSize();
}

bool UI_CardFace::namePlateShown() const {
  return namePlate_ && namePlate_->gameObject()->activeSelf();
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
