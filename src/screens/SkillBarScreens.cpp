/*
 * Registers the skill bars, their cards and a single skill icon as registry widgets. Each entry
 * builds its widget on the canvas it is given, then fills it from a preview model taken at that
 * moment, so the picture follows the record as it is when the entry is opened, not when it was
 * registered.
 */
#include "screens/SkillBarScreens.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/rules/shared/LeaderSkillBarModel.h"
#include "battle/rules/shared/SkillBarModel.h"
#include "battle/views/shared/UI_LeaderSkillCard.h"
#include "battle/views/shared/UI_LeaderSkillPanel.h"
#include "battle/views/shared/UI_SkillCard.h"
#include "battle/views/shared/UI_SkillIcon.h"
#include "battle/views/shared/UI_SkillPanel.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"

namespace {

using Kind = ScreenRegistry::Kind;

SkillBarModel Heroes() { return UI_SkillPanel::RecordPreview(); }

LeaderSkillBarModel Leader() { return UI_LeaderSkillPanel::RecordPreview(); }

// Wraps a typed fill function in the registry's untyped build function. Name and fill are captured
// by value because the entry runs long after this call has returned.
template <class T>
void Add(const std::string& name, std::function<void(T&)> fill, float zoom = 1) {
  ScreenRegistry::Add({name, Kind::Widget,
                       [name, fill](engine::GameObject* canvas) {
                         T* widget = ScreenBuilder::Make<T>(canvas, name);
                         fill(*widget);
                         return widget->gameObject();
                       },
                       {},
                       zoom});
}

// A skill card is a thumb's width in its bar; alone it is shown larger, to be read (still small
// enough for its compact face).
constexpr float kCardZoom = 1.8f;

}  // namespace

void SkillBarScreens::Register() {
  Add<UI_SkillPanel>("UI_SkillPanel",
                     [](UI_SkillPanel& bar) { bar.Draw(Heroes(), 0); });
  // The temporary model lives until the end of the whole Draw call, so passing a reference to its
  // first slot is sound here.
  Add<UI_SkillCard>("UI_SkillCard",
                    [](UI_SkillCard& card) { card.Draw(Heroes().slots[0], 0); }, kCardZoom);
  Add<UI_LeaderSkillPanel>("UI_LeaderSkillPanel",
                           [](UI_LeaderSkillPanel& bar) { bar.Draw(Leader(), 0); });
  Add<UI_LeaderSkillCard>("UI_LeaderSkillCard",
                          [](UI_LeaderSkillCard& card) { card.Draw(Leader().skillCards[0], 0); });
  // The leader's first skill at the level the record trained it to.
  Add<UI_SkillIcon>("UI_SkillIcon", [](UI_SkillIcon& icon) {
    // The model is kept while its card is read.
    const LeaderSkillBarModel leader = Leader();
    icon.imgSkill->SetSprite(UI_LeaderSkillCard::IconOf(leader.skillCards[0].data));
    // The levels are copied, with an empty list standing in when there is no manager or no loaded
    // record.
    UserInfoManager* records = UserInfoManager::Instance();
    const std::vector<int> levels = records && records->userInfo()
                                        ? records->userInfo()->training.leaderSkillLevels
                                        : std::vector<int>{};
    // An empty list gives "Lv.1", and so does a stored level of 0; a stored 7 gives "Lv.7".
    icon.textSkillLevel->SetText("Lv." + std::to_string(levels.empty() ? 1 : std::max(1, levels[0])));
  });
}
