/*
 * Adds three start-up screens to the screen registry by name. Each entry pairs a kind with a
 * function that builds the screen under the canvas it is given, puts it in a presentable state and
 * returns its game object.
 */
#include "frame/StartupScreens.h"

#include "engine/GameObject.h"
#include "frame/FrameText.h"
#include "frame/Prologue.h"
#include "frame/UI_CreateNickname.h"
#include "frame/UI_ServerSelectBtn.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"

void StartupScreens::Register() {
  using Kind = ScreenRegistry::Kind;
  ScreenRegistry::Add({"UI_ServerSelectBtn", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* slot = ScreenBuilder::Make<UI_ServerSelectBtn>(
                             canvas, "UI_ServerSelectBtn");
                         // Fixed sample values fill the slot, so it can be shown without any save
                         // data.
                         slot->SetSlotTitle(FrameText::Get(125017, {"1"}));
                         slot->Set(42, "관우");
                         return slot->gameObject();
                       }});
  ScreenRegistry::Add({"Prologue", Kind::Screen,
                       [](engine::GameObject* canvas) {
                         auto* comic = ScreenBuilder::Make<Prologue>(canvas, "Prologue");
                         comic->gameObject()->SetActive(true);
                         // Goes straight to the last phase, so the built screen shows the end of
                         // the prologue instead of its start.
                         comic->SetPhase(Prologue::kLastPhase);
                         return comic->gameObject();
                       }});
  ScreenRegistry::Add({"UI_CreateNickname", Kind::Screen,
                       [](engine::GameObject* canvas) {
                         auto* panel =
                             ScreenBuilder::Make<UI_CreateNickname>(canvas, "UI_CreateNickname");
                         panel->gameObject()->SetActive(true);
                         return panel->gameObject();
                       }});
}
