/*
 * Builds a modal with a card on the left and two skill columns on the right, and closes it again.
 * Build makes the widget tree, stores the pointers to its changeable parts in the public members
 * and leaves the root inactive. The count, name and description labels start empty, so their text
 * has to be set through those members once Build has run.
 */
#include "screens/growth/Popup_SkillUp.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/growth/CardScreenText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "frame/UI_MiddleCard.h"

namespace {

constexpr int kSkillUpTitle = 125300;  // "Skill Level Up"

}  // namespace

void Popup_SkillUp::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ScreenNode window = ui.Panel("Window").At(UiAlign::Center).Size(900, 480);
  window.Title(CardScreenText::Get(kSkillUpTitle)).Children([&] {
    ui.Object("Acquisition").At(UiAlign::Left, 30, 0).Size(200, 300)
        .Bind("goSkillAcquisition", goSkillAcquisition).Children([&] {
          middleCard = ui.Widget<UI_MiddleCard>("MiddleCard").At(UiAlign::Top).Size(180, 250)
                           .object()->GetComponent<UI_MiddleCard>();
          ui.Label("Count", "", 20).At(UiAlign::Bottom).Size(200, 40).Bold()
              .Bind("textCount", textCount);
        });
    ui.Object("LevelUp").At(UiAlign::Right, -30, 0).Size(620, 320)
        .Bind("goSkillLevelUp", goSkillLevelUp).Children([&] {
          // Builds one column. The name goes into both the image's name and the binding keys, so
          // "Left" gives LeftBack, skillIconLeft and textNameLeft. The pointers are taken by
          // reference because Bind fills them, so the members themselves must be passed and not
          // copies.
          auto side = [&](const char* name, float x, engine::Image*& icon, engine::Text*& title,
                          engine::Text*& text, engine::GameObject*& level,
                          engine::GameObject*& max) {
            std::string n = name;
            ui.Image(n + "Back", "row").At(UiAlign::Left, x, 0).Size(280, 300).Raycast(false)
                .Children([&] {
                  ui.Image("Icon", "icon_burst").At(UiAlign::Top, 0, -12).Size(80, 80)
                      .Raycast(false).Bind("skillIcon" + n, icon);
                  ui.Label("Name", "", 20).At(UiAlign::Top, 0, -100).Size(260, 32).Bold()
                      .Bind("textName" + n, title);
                  ui.Label("Description", "", 16).Fill(10, 140, 10, 50).BestFit(9, 16)
                      .Bind("textDescription" + n, text);
                  ui.Label("Level", "Lv.", 18).At(UiAlign::Bottom, 0, 10).Size(120, 30)
                      .Plain().Bind("goLevel" + n, level);
                  // MAX sits on the same spot and at the same size as the Lv. label and starts
                  // hidden, so showing it means hiding the other.
                  ui.Label("MaxLevel", "MAX", 18).At(UiAlign::Bottom, 0, 10).Size(120, 30)
                      .TextColor(Palette::Gold()).Plain().Active(false)
                      .Bind("goMaxLevel" + n, max);
                });
          };
          side("Left", 0, skillIconLeft, textNameLeft, textDescriptionLeft, goLevelLeft,
               goMaxLevelLeft);
          // The back arrow turned round: from the level now to the next.
          ui.Image("Arrow", "icon_back").At(UiAlign::Center).Size(48, 48).Raycast(false)
              .object()->transform().SetLocalScale({-1, 1, 1});
          // The columns are 280 wide: the left covers 0 to 280 and this one 340 to 620, the full
          // width of LevelUp. The gap of 60 between them holds the 48 wide arrow, centred at 310.
          side("Right", 340, skillIconRight, textNameRight, textDescriptionRight, goLevelRight,
               goMaxLevelRight);
        });
    ui.Button("CloseBtn", CardScreenText::Get(90001), ButtonStyle::Gold)
        .At(UiAlign::Bottom, 0, 16).Size(220, 64).OnClick([this] { OnClickClose(); });
  });
}

void Popup_SkillUp::OnClickClose() {
  CloseModal(false);
}
