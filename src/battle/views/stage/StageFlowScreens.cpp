/*
 * Registers the stage's clear and failure popups under their names in the screen registry. Each
 * entry carries a builder that makes its popup on the given canvas, fills it with fixed sample
 * values and hands back its game object.
 */
#include "battle/views/stage/StageFlowScreens.h"

#include "battle/views/stage/Popup_StageClear.h"
#include "battle/views/stage/Popup_StageFail.h"
#include "engine/GameObject.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"

// Registering creates no popup: the captureless builders hold no state, so each run makes a fresh
// one from the canvas it is passed.
void StageFlowScreens::Register() {
  using Kind = ScreenRegistry::Kind;
  ScreenRegistry::Add({"Popup_StageClear", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* clear =
                             ScreenBuilder::Make<Popup_StageClear>(canvas, "Popup_StageClear");
                         // A chapter's first stage pays as the demo tables do.
                         clear->Show({{101, BigInteger(250)}, {117, BigInteger(60)},
                                      {121, BigInteger(3)}, {903, BigInteger(20)}},
                                     nullptr);
                         clear->SetStageNumber(1, 10);
                         return clear->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_StageFail", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* fail = ScreenBuilder::Make<Popup_StageFail>(canvas, "Popup_StageFail");
                         fail->Show(3);
                         return fail->gameObject();
                       }});
}
