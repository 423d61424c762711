/*
 * Runs the naval scene: Build creates the widgets, Awake ties them to the battle, the first Update
 * begins the battle and later ones step it, and LateUpdate draws the result. The battle calls back
 * through two view interfaces, whose methods pass events on to the top bar, the popups and the
 * effect layer. DrawShip and DrawArrows only read the battle, using its clock for every movement.
 * Build has to come before Awake, which uses the bound widgets unchecked.
 */
#include "battle/views/naval/NavalBattleField.h"

#include <cmath>

#include "app/SystemManager.h"
#include "battle/views/shared/BattleEffectLayer.h"
#include "battle/views/naval/NavalArt.h"
#include "battle/views/naval/Naval_Popup_Lobby.h"
#include "battle/views/naval/Naval_Popup_Result.h"
#include "battle/views/naval/Naval_TopCanvas.h"
#include "battle/views/stage/StageBattleField.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {
constexpr int kWaves = 14;
constexpr float kShipWidth = 300;
constexpr float kShipHeight = 225;
constexpr float kBarWidth = 200;

// Normal speed, 1, applies while there is no SystemManager.
float FieldMultiplier() {
  return SystemManager::Exists() ? SystemManager::Instance()->nowTimeMultiplier : 1.0f;
}

}  // namespace

// The ship starts inactive and appears once DrawShip finds its ShipObject active. The name
// prefixes the parts' bindings, as in "myShipRed", which keeps the three ships' bindings apart.
void NavalBattleField::BuildShip(ScreenBuilder& ui, const char* name, bool isMine,
                                 ShipLook& look) {
  ui.Object(name).At(UiAlign::Center).Size(kShipWidth, kShipHeight).Active(false)
      .Bind(name, look.root).Children([&] {
        ui.Image("Picture").Fill().Sprite(NavalArt::Ship(isMine)).Raycast(false)
            .Bind(std::string(name) + "Picture", look.picture);
        ui.Image("Flames").At(UiAlign::Center, 10, 10).Size(150, 100).Sprite(NavalArt::Flames())
            .Raycast(false).Active(false).Bind(std::string(name) + "Flames", look.flames);
        ui.Image("HpBase").At(UiAlign::Top, 0, 14).Size(kBarWidth + 6, 18).Color(Palette::Ink())
            .Raycast(false).Children([&] {
              // White and red share place and size, red coming second. The pivot on the left edge
              // makes a bar shrink from its other end when only its width changes.
              ui.Image("White").At(UiAlign::Left, 3, 0).Size(kBarWidth, 12)
                  .Color(Palette::Text()).Pivot(0, 0.5f).Raycast(false)
                  .Bind(std::string(name) + "White", look.white);
              ui.Image("Red").At(UiAlign::Left, 3, 0).Size(kBarWidth, 12)
                  .Color(isMine ? Palette::Good() : Palette::Bad()).Pivot(0, 0.5f).Raycast(false)
                  .Bind(std::string(name) + "Red", look.red);
            });
      });
}

void NavalBattleField::Build(ScreenBuilder& ui) {
  ui.Root().Fill().Children([&] {
    // Sky and sea take the taps, so the navigation bars left under this scene stay out of reach.
    ui.Image("Sky").Span(0, 0.62f, 1, 1).Color(Palette::Hex(0x7FB2D6));
    ui.Image("Sea").Span(0, 0, 1, 0.62f).Color(Palette::Hex(0x1E5F86))
        .Children([&] {
          for (int k = 0; k < kWaves; ++k) {
            engine::Image* wave = nullptr;
            ui.Image("Wave").At(UiAlign::Center).Size(128, 24).Sprite(NavalArt::Wave())
                .Raycast(false).Bind("wave" + std::to_string(k), wave);
            waves_.push_back(wave);
          }
        });
    ui.Image("Shore").Span(0, 0.6f, 1, 0.64f).Color(Palette::Hex(0x5F8E5A)).Raycast(false);
    ui.Object("World").Fill().Bind("goWorld", goWorld).Children([&] {
      // Index 0 of ships_ is the player's and 1 and 2 are the enemies'; Draw relies on the same
      // order.
      BuildShip(ui, "enemyShip0", false, ships_[1]);
      BuildShip(ui, "enemyShip1", false, ships_[2]);
      BuildShip(ui, "myShip", true, ships_[0]);
    });
    ui.Widget<BattleEffectLayer>("Effects").Bind("effectLayer", effectLayer);
    ui.Widget<Naval_TopCanvas>("Naval_TopCanvas").Bind("topCanvas", topCanvas);
    ui.Widget<Naval_Popup_Result>("Naval_Popup_Result").Bind("result", result);
    ui.Widget<Naval_Popup_Lobby>("Naval_Popup_Lobby").Bind("lobby", lobby);
  });
}

void NavalBattleField::Awake() {
  instance_ = this;
  // The battle gets this object twice, once for each interface: effects go through the view,
  // lobby, clock and result calls through navalView.
  battle_.SetView(this);
  battle_.navalView = this;
  topCanvas->battleManager = &battle_;
  lobby->battleManager = &battle_;
  result->battleManager = &battle_;
  lobby->gameObject()->SetActive(false);
  // The arrows' impacts have pools of their own in this field.
  for (E_Effect kind : {E_Effect::damage_naval_arrow, E_Effect::damage_naval_firearrow}) {
    EffectPool pool;
    pool.effectNum = static_cast<int>(kind);
    pool.firstSpawnCount = 10;
    pool.Init();
    effectLayer->effects.effects.push_back(std::move(pool));
  }
}

void NavalBattleField::ShowLobby() {
  if (lobby) lobby->Show();
}

void NavalBattleField::ShowStageStart(const char* banner) {
  if (!topCanvas) return;
  topCanvas->SetStage();
  topCanvas->ShowNewStage(banner);
}

void NavalBattleField::ShowClock(int second) {
  if (topCanvas) topCanvas->SetTime(second);
}

void NavalBattleField::ShowDamageCards() {
  if (topCanvas) topCanvas->GetDamageCards();
}

void NavalBattleField::ShowLose() {
  if (result) result->ShowLose();
}

void NavalBattleField::ShowResultCountDown(int second) {
  if (result) result->ShowCountDown(second);
}

void NavalBattleField::ResultCountDownEnded() {
  if (result) result->CountDownEnded();
}

void NavalBattleField::OnDestroy() {
  // If another field has already registered itself, its pointer must survive the end of this one.
  if (instance_ == this) instance_ = nullptr;
}

void NavalBattleField::Update() {
  // The first frame only begins the battle. The clock is set beforehand, so Begin already finds
  // the current time, and no step is taken until the next frame.
  if (!begun_) {
    begun_ = true;
    battle_.SetClock(engine::Time::timeAsDouble());
    battle_.Begin();
    return;
  }
  battle_.Step(engine::Time::deltaTime());
}

void NavalBattleField::LateUpdate() {
  // Until the battle has begun there is no clock to draw by.
  if (begun_) Draw();
}

void NavalBattleField::Effect(const EffectRequest& effect) {
  // The effect layer places by the stage field's scale: hand it this field's pixels.
  EffectRequest placed = effect;
  // Undoes the stage field's mapping in advance, so that the layer's own conversion lands on this
  // field's pixel. World x 2 is pixel 80 here; the value stored is the stage x that maps to 80.
  placed.x = (PixelX(effect.x) - StageBattleField::PixelX(0)) / StageBattleField::PixelScaleX();
  placed.y = (PixelY(effect.y) - StageBattleField::PixelY(0)) / 90.0f;
  effectLayer->Spawn(placed, battle_.clock(), FieldMultiplier());
}

void NavalBattleField::DrawShip(const ShipObject& ship, ShipLook& look, float now) {
  look.root->SetActive(ship.active);
  if (!ship.active) return;
  engine::Vec3 at = ship.Position(now);
  // A gentle roll on the swell; a hit ship lurches; a sinking one settles into the sea.
  float bob = std::sin(now * 2.2f + static_cast<float>(ship.index)) * 5.0f;
  // The hit drops the ship 6 pixels for 0.2 s.
  if (now - ship.lastDamageAt < 0.2f) bob -= 6;
  // Sinks at 70 pixels a second and stops after 1.5 s, 105 pixels down.
  if (ship.trigger == "Dead") bob -= std::min(1.5f, now - ship.triggerAt) * 70.0f;
  auto& tr = look.root->transform();
  tr.SetAnchoredPosition({PixelX(at.x), PixelY(at.y) + bob});
  // The scale goes into the size, not the local scale: the picture fills the root and grows with
  // it, while the HP bar keeps its pixel size.
  tr.SetSizeDelta({kShipWidth * ship.scale, kShipHeight * ship.scale});
  // The art faces right, so enemies are mirrored. The flip covers the whole root, so an enemy's HP
  // bar stays fixed at its right end on screen.
  tr.SetLocalScale({ship.isMine ? 1.0f : -1.0f, 1, 1});
  look.flames->gameObject()->SetActive(ship.goFire);
  // A rate of 0.5 gives 100 of the 200 pixels. Where white is longer than red, the difference
  // shows as a white strip.
  look.white->gameObject()->transform().SetSizeDelta(
      {kBarWidth * ship.hpBar.displayPercentage, 12});
  look.red->gameObject()->transform().SetSizeDelta({kBarWidth * ship.hpBar.redRate, 12});
}

// Grows the pool up to the index and keeps its images for later frames, so arrows do not create
// objects once enough exist.
engine::Image* NavalBattleField::ArrowImage(size_t index) {
  while (arrowImages_.size() <= index) {
    engine::GameObject* go = engine::GameObject::Create("Arrow", goWorld);
    go->transform().MakeRect();
    go->transform().SetSizeDelta({56, 14});
    auto* image = go->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    arrowImages_.push_back(image);
  }
  return arrowImages_[index];
}

void NavalBattleField::DrawArrows(float now) {
  size_t used = 0;
  const NavalBattleManager& b = battle_;
  for (const NavalArrow* arrow : b.arrows.arrowInBattle) {
    engine::Image* image = ArrowImage(used++);
    image->SetSprite(NavalArt::Arrow(arrow->isFireArrow));
    // Each arrow arcs from its shooter to where it lands; the enemies' fly the other way.
    const ShipObject& from = arrow->isMyArrow ? b.myShip : b.enemyShips[static_cast<size_t>(
                                                               b.nowEnemyShipNum)];
    // Read anew each frame, so the start of the arc follows the shooter's movement.
    const engine::Vec3 start = from.Position(now);
    const float t = arrow->Progress(now);
    // The arrow leaves 60 pixels above the ship's position and lands 20 above the target's.
    const float x0 = PixelX(start.x), y0 = PixelY(start.y) + 60;
    const float x1 = PixelX(arrow->trArrow.x), y1 = PixelY(arrow->trArrow.y) + 20;
    const float lift = 160.0f + 12.0f * static_cast<float>(arrow->aniNum);
    const float x = x0 + (x1 - x0) * t;
    // The term 4t(1 - t) is 0 at both ends and 1 halfway, so lift is the height of the arc above
    // the straight line. With aniNum 2 that is 184 pixels at t 0.5 and 138 at t 0.25.
    const float y = y0 + (y1 - y0) * t + lift * 4 * t * (1 - t);
    // The derivative of y by t; that of x is the constant x1 - x0. Their atan2 is the flight
    // direction, turned into degrees by 57.2958. A negative x1 - x0 turns the arrow to the left,
    // so no mirrored picture is needed.
    const float slope = (y1 - y0) + lift * 4 * (1 - 2 * t);
    auto& tr = image->gameObject()->transform();
    tr.SetAnchoredPosition({x, y});
    tr.SetLocalRotation(std::atan2(slope, x1 - x0) * 57.2958f);
    image->gameObject()->SetActive(true);
  }
  // Hides what the last frame used beyond this one's count: after three arrows and now one, images
  // 1 and 2 go dark.
  for (size_t k = used; k < arrowImages_.size(); ++k) arrowImages_[k]->gameObject()->SetActive(false);
  arrowsShown_ = static_cast<int>(used);
}

void NavalBattleField::Draw() {
  const float now = battle_.clock();
  for (size_t k = 0; k < waves_.size(); ++k) {
    const float row = static_cast<float>(k % 4);
    // Waves drift right at 18, 24, 30 or 36 pixels a second by row, and fmod brings them back to
    // -750 on reaching 750. Wave 5 at 10 s is in row 1: 985 + 240 = 1225, so x is 475.
    const float x = std::fmod(static_cast<float>(k) * 197.0f + now * (18 + row * 6), 1500.0f) - 750;
    waves_[k]->gameObject()->transform().SetAnchoredPosition({x, -150 + row * 70});
  }
  DrawShip(battle_.myShip, ships_[0], now);
  DrawShip(battle_.enemyShips[0], ships_[1], now);
  DrawShip(battle_.enemyShips[1], ships_[2], now);
  DrawArrows(now);
  effectLayer->Draw(battle_, now, FieldMultiplier());
}
