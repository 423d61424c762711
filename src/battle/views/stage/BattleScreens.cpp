/*
 * Adds two popups to the screen registry, each with a factory that builds the popup on a given
 * canvas, shows it with chapter 1 as sample content and returns its object.
 */
#include "battle/views/stage/BattleScreens.h"

#include "battle/views/stage/Popup_ChapterTitle.h"
#include "battle/views/stage/Popup_Webtoon.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"

void BattleScreens::Register() {
  using Kind = ScreenRegistry::Kind;
  ScreenRegistry::Add({"Popup_ChapterTitle",
                       Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* title =
                             ScreenBuilder::Make<Popup_ChapterTitle>(canvas, "Popup_ChapterTitle");
                         // With no close action the card simply times out; its Update checks for
                         // an empty action before calling it.
                         title->Show(1, nullptr);
                         return title->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_Webtoon",
                       Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* comic = ScreenBuilder::Make<Popup_Webtoon>(canvas, "Popup_Webtoon");
                         comic->Show(1, true, nullptr);
                         comic->SetPage(0);
                         // Hidden after Show and SetPage, so that neither call can switch the
                         // cover back on.
                         if (comic->goCover) comic->goCover->SetActive(false);
                         return comic->gameObject();
                       }});
}
