/*
 * Shows one leader skill and sells its next level. Build lays out the widgets and ties the buy
 * button to OnClickLevelUpBtn through HoldToRepeat. Set reads the skill's level and cap from the
 * player's record and picks which of the button, the MAX label or the condition text is seen. A
 * successful purchase calls Set again with the stored row, so the level, price and button follow
 * the record before the owner's callback and the economy log run.
 */
#include "screens/growth/UI_SkillInfo.h"

#include "app/InventoryItemIconLoader.h"
#include "app/IllustManager.h"
#include <nlohmann/json.hpp>

#include "core/NumberText.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/E_InventoryItem.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/CardGrowth.h"
#include "player/NeighbourServices.h"
#include "player/UserInfoManager.h"
#include "screens/growth/CardScreenText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/HoldToRepeat.h"
#include "ui/UiSprites.h"

namespace {

std::string Seconds(float value) {
  return Tabrel::QX::NumberText::Format(value);
}

// Changes the alpha alone and keeps the red, green and blue the text already has, so a dimmed row
// gets its full look back when it is set again as activated.
void SetAlpha(engine::Text* text, bool on) {
  engine::Color c = text->color();
  c.a = on ? 1.0f : 0.3f;
  text->SetColor(c);
}

}  // namespace

void UI_SkillInfo::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(440, 76);
  ui.Image("Back", "row").Fill().Raycast(false);
  ui.Image("Icon", "icon_burst").At(UiAlign::Left, 8, 0).Size(60, 60).Raycast(false)
      .Bind("imgIcon", imgIcon);
  ui.Object("On").Fill(76, 0, 0, 0).Bind("goOn", goOn).Children([&] {
    ui.Label("Name", "", 20).Span(0, 0.64f, 0.66f, 1).Bold().Align(engine::TextAnchor::MiddleLeft)
        .BestFit(12, 20).Bind("textName", textName);
    // The description takes two whole lines under the name; the cool-down sits under the button.
    ui.Label("Description", "", 14).Span(0, 0, 0.66f, 0.65f)
        .Align(engine::TextAnchor::MiddleLeft).BestFit(12, 14).Bind("textDescription",
                                                                     textDescription);
    ui.Label("CoolTime", "", 14).Span(0.68f, 0, 0.98f, 0.33f).Align(engine::TextAnchor::MiddleCenter)
        .TextColor(Palette::Muted()).BestFit(12, 14).Bind("textCoolTime", textCoolTime);
    ui.Label("LevelMax", "MAX", 22).Span(0.68f, 0.33f, 0.98f, 0.98f).Bold()
        .TextColor(Palette::Gold()).Active(false).Plain().Bind("textLevelMax", textLevelMax);
    ScreenNode buy = ui.Button("LevelUpBtn", "", ButtonStyle::Green)
                         .Span(0.68f, 0.33f, 0.98f, 0.98f).Bind("goBtnOn", goBtnOn);
    // The handler's result goes back to HoldToRepeat, so OnClickLevelUpBtn has to return false on
    // every path that bought nothing.
    buy.object()->AddComponent<HoldToRepeat>()->onRepeat = [this] { return OnClickLevelUpBtn(); };
    buy.Children([&] {
          ui.Image("Currency", "icon_pearl").At(UiAlign::Left, 6, 0).Size(28, 28).Raycast(false)
              .Bind("imgCurrency", imgCurrency);
          ui.Label("Price", "", 18).Fill(34, 0, 4, 0).Bold().BestFit(10, 18)
              .Bind("textPrice", textPrice);
        });
    ui.Image("BtnOff", "button_grey").Span(0.68f, 0.33f, 0.98f, 0.98f).Raycast(false).Active(false)
        .Bind("goBtnOff", goBtnOff);
  });
  ui.Object("Off").Fill(76, 0, 0, 0).Active(false).Bind("goOff", goOff).Children([&] {
    // Over the button's place, clear of the cool-down under it.
    ui.Label("None", "", 16).Span(0.66f, 0.3f, 1, 1).BestFit(12, 16).Bind("textNone", textNone);
  });
}

void UI_SkillInfo::Set(int g, std::shared_ptr<DatabaseSkill::LeaderSkillData> skill, int order,
                       bool isActivated) {
  data = std::move(skill);
  grade = g;
  // The two containers are switched before the early returns below, so they follow isActivated
  // even without a skill row or a record. goOn stays active for a closed skill too, because its
  // name and description are still shown, dimmed.
  goOff->SetActive(!isActivated);
  goOn->SetActive(true);
  if (!data) return;
  UserInfo* record = CardScreenText::Record();
  if (!record) return;
  // Passive kinds show no cool-down.
  if (data->type == 1 || data->type == 3)
    textCoolTime->SetText(CardScreenText::Get(kPassiveText));
  else
    textCoolTime->SetText(CardScreenText::Get(
        kCoolTimeText, {Seconds(data->cooltime_second), isActivated ? "ffffff" : "595856"}));
  SetAlpha(textCoolTime, isActivated);

  int level = record->training.GetLeaderSkillLevel(data->idx);
  int cap = record->training.GetLeaderSkillMaxLevel(*data);
  // Using >= keeps a level above the cap in the capped state as well. Three cases follow: at the
  // cap, MAX and the grey button show; below it and activated, the buy button shows; below it and
  // not activated, the condition text shows. With a cap of 10, level 10 is capped and level 9 is
  // not.
  bool atCap = level >= cap;
  textLevelMax->SetActive(atCap);
  goBtnOn->SetActive(!atCap && isActivated);
  goBtnOff->SetActive(atCap);
  textNone->gameObject()->SetActive(!atCap && !isActivated);
  if (!atCap && isActivated) {
    imgCurrency->SetSprite(UiSprites::Get("icon_pearl"));
    BigInteger price;
    // The price is looked up by order + 1. After a purchase Set gets grade - 1 as order, so grade
    // 3 passes 2 and is priced as 3, the same grade the purchase itself uses. A failed lookup
    // shows a dash and leaves price unread.
    textPrice->SetText(CardGrowth::LeaderSkillPrice(order + 1, level, price) ? price.ToString()
                                                                             : "-");
  }
  if (!atCap && !isActivated) {
    textNone->SetText(CardScreenText::Get(
        kConditionText, {"<color=#" + CardScreenText::GradeHex(g) + ">" +
                             CardScreenText::GradeName(g) + "</color>"}));
    goBtnOff->SetActive(false);
  }
  imgIcon->SetSprite(CardScreenText::SkillIcon(data->skill_icon));
  std::string colour = CardScreenText::AttributeHex(data->attribute_type, !isActivated);
  std::string name = CardScreenText::Get(data->name_string_idx);
  // The level counter is added below the cap alone, for example "Lv.3/10"; at the cap the name
  // stands by itself.
  if (!atCap)
    textName->SetText("<color=#" + colour + ">" + name + "</color> Lv." + std::to_string(level) +
                      "/" + std::to_string(cap));
  else
    textName->SetText("<color=#" + colour + ">" + name + "</color>");
  SetAlpha(textName, isActivated);
  if (TableDataManager::Exists())
    textDescription->SetText(TableDataManager::Instance()->GetSkillString(*data, level));
  SetAlpha(textDescription, isActivated);
}

bool UI_SkillInfo::OnClickLevelUpBtn() {
  UserInfo* record = CardScreenText::Record();
  if (!record || !data) return false;
  // Passed to LevelUpLeaderSkill along with the grade, and read further down for the log after a
  // result of ok.
  BigInteger paid;
  CardGrowth::Result r = CardGrowth::LevelUpLeaderSkill(*record, *data, grade, paid);
  // Reaching the cap has its own message, and any other refusal shares one. Both leave before the
  // counter, the redraw, the callback and the log.
  if (r == CardGrowth::Result::atCap) {
    CardScreenText::Toast(20019);
    return false;
  }
  if (r != CardGrowth::Result::ok) {
    CardScreenText::Toast(10118);
    return false;
  }
  ++shows;
  CardScreenText::Toast(kLevelUpToast);
  // The shared pointer is passed by value, so the row stays alive while Set moves that copy back
  // into the same member.
  Set(grade, data, grade - 1, true);
  // Called after the redraw, so the row already shows the new level when the owner reacts. An
  // unset callback is skipped.
  if (onLevelUp) onLevelUp();
  nlohmann::ordered_json log = {{"type", 2}, {"type_id", grade}, {"count", paid.ToString()}};
  NeighbourServices::economyLog().LogPearlData(log);
  return true;
}
