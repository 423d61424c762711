/*
 * Draws a raid boss card and adapts it to its place in the carousel. Refresh turns the horizontal
 * offset into scale, opacity and focus, treating left and right alike.
 */
#include "frame/UI_BigCardForRaidBoss.h"

#include <algorithm>
#include <cmath>

#include "data/DatabaseStage/RaidData.h"
#include "data/TextTable.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "player/CardBaseData.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"

void UI_BigCardForRaidBoss::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(240, 320);
  ScreenNode node = ui.Object("Rect").Fill().Group(1).Bind("rect", rect);
  group = node.object()->GetComponent<engine::CanvasGroup>();
  node.Children([&] {
    // emplace_back returns the new, still null element, which Bind then fills.
    ui.Image("Focus", "glow_gold").Fill(-10).Raycast(false).Active(false)
        .Bind("focusEffect", focusEffects.emplace_back());
    face = ui.Widget<UI_CardFace>("Face").Fill().object()->GetComponent<UI_CardFace>();
  });
}

void UI_BigCardForRaidBoss::SetCard(const DatabaseStage::RaidData& data) {
  // The boss's own figure, and its name on the plate.
  face->SetCard(CardBaseData(data), TextTable::Get(data.name_string_idx), 0, 0);
}

void UI_BigCardForRaidBoss::SetFocus(bool isOn) {
  // The effects start hidden and isFocusOn starts false, so both agree from the beginning and
  // repeated Refresh calls touch the effects only on a change.
  if (isOn == isFocusOn) return;
  isFocusOn = isOn;
  for (engine::GameObject* effect : focusEffects) effect->SetActive(isOn);
}

float UI_BigCardForRaidBoss::ScaleAt(float xValue) {
  // Full size 1.5 holds to about 101 units from the centre, 200 units gives 1.173, and from about
  // 253 the scale stays at 1.
  return std::clamp(1.833f - 0.0033f * std::fabs(xValue), 1.0f, 1.5f);
}

float UI_BigCardForRaidBoss::AlphaAt(float xValue) {
  // Opaque up to 100 units, then fading to 0.3 at about 250.
  return std::clamp(1.467f - 0.00467f * std::fabs(xValue), 0.3f, 1.0f);
}

void UI_BigCardForRaidBoss::Refresh(float xValue) {
  float scale = ScaleAt(xValue);
  rect->SetLocalScale({scale, scale, 1});
  if (group) group->SetAlpha(AlphaAt(xValue));
  SetFocus(std::fabs(xValue) <= 50);
}
