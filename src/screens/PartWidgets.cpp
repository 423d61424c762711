#include "screens/PartWidgets.h"

#include <functional>
#include <string>

#include "battle/Popup_RaidRewardInfo.h"
#include "battle/UI_AttributeStoneBox.h"
#include "battle/UI_ChapterButton.h"
#include "battle/UI_DestructionBox.h"
#include "battle/UI_RaidSLobby.h"
#include "battle/UI_RaidSRankingBox.h"
#include "data/DatabaseQuest/NormalQuest.h"
#include "data/DatabaseStore/BattlePassData.h"
#include "data/DatabaseStore/BattlePassRewardData.h"
#include "engine/GameObject.h"
#include "player/RecordTables.h"
#include "screens/growth/Popup_Collection_Relationship.h"
#include "screens/growth/UI_MonarchInfoItem.h"
#include "screens/growth/UI_RelationBuffSet.h"
#include "screens/growth/UI_RelationBuffSetInPopup.h"
#include "screens/growth/UI_RelationshipSet.h"
#include "data/Database/StatusData.h"
#include "data/DatabaseCard/CollectionData.h"
#include "data/TableDataManager.h"
#include "screens/meta/UI_AdvertisementBox.h"
#include "screens/meta/UI_BattlePassItem.h"
#include "screens/meta/UI_BattlePassLevelMenu.h"
#include "screens/meta/UI_QuestBox.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"

namespace {

using Kind = ScreenRegistry::Kind;

// A part built alone on the canvas under the given entry name, then filled as its screen fills
// it where that takes no more than a row of the tables.
template <class T>
void AddPart(const std::string& name, const std::string& className, Kind kind = Kind::Widget,
             std::function<void(T&)> fill = nullptr) {
  ScreenRegistry::Add({name, kind, [className, fill](engine::GameObject* canvas) {
                         T* part = ScreenBuilder::Make<T>(canvas, className);
                         if (fill) fill(*part);
                         return part->gameObject();
                       }});
}

// A name that opens what another entry opens (the scene that holds a canvas).
void AddAlias(const std::string& name, const std::string& target, Kind kind) {
  ScreenRegistry::Add({name, kind, [target](engine::GameObject* canvas) -> engine::GameObject* {
                         const ScreenRegistry::Entry* entry = ScreenRegistry::Find(target);
                         return entry ? entry->build(canvas) : nullptr;
                       }});
}

// The name of the first stat of the tables, for a bonus line to show.
std::string FirstStatusName() {
  const auto& statuses = Database::StatusData::StatusDataList;
  if (statuses.empty() || !statuses.front() || !TableDataManager::Exists()) return "";
  return TableDataManager::Instance()->GetLocalString(statuses.front()->name_idx);
}

}  // namespace

void PartWidgets::Register() {
  AddPart<Popup_Collection_Relationship>(
      "Popup_Collection_Relationship", "Popup_Collection_Relationship", Kind::Popup,
      [](Popup_Collection_Relationship& page) { page.Show(false); });
  AddPart<UI_RelationshipSet>("UI_RelationshipSet", "UI_RelationshipSet", Kind::Widget,
                              [](UI_RelationshipSet& set) {
                                const auto& rows = DatabaseCard::CollectionData::CollectionDataList;
                                if (!rows.empty() && rows.front()) set.Set(rows.front());
                              });
  AddPart<UI_RelationBuffSet>("UI_RelationBuffSet", "UI_RelationBuffSet", Kind::Widget,
                              [](UI_RelationBuffSet& line) { line.SetText(FirstStatusName(), 0.05f); });
  AddPart<UI_RelationBuffSetInPopup>(
      "UI_RelationBuffSetInPopup", "UI_RelationBuffSetInPopup", Kind::Widget,
      [](UI_RelationBuffSetInPopup& line) { line.SetText(true, FirstStatusName() + " 5%"); });
  AddPart<UI_MonarchInfoItem>("UI_MonarchInfoItem", "UI_MonarchInfoItem");
  AddPart<UI_QuestBox>("UI_QuestBox", "UI_QuestBox", Kind::Widget, [](UI_QuestBox& box) {
    const auto& rows = DatabaseQuest::NormalQuest::NormalQuestList;
    if (!rows.empty() && rows.front())
      box.SetNormalQuest(rows.front(), RecordTables::Quest(rows.front()->quest_idx));
  });
  AddPart<UI_AdvertisementBox>("UI_AdvertisementBox", "UI_AdvertisementBox", Kind::Widget,
                               [](UI_AdvertisementBox& box) { box.Set(); });
  AddPart<UI_BattlePassItem>("UI_BattlePassItem", "UI_BattlePassItem", Kind::Widget,
                             [](UI_BattlePassItem& item) {
                               const auto& steps =
                                   DatabaseStore::BattlePassRewardData::BattlePassRewardDataList;
                               if (!steps.empty() && steps.front()) item.Set(steps.front()->idx);
                             });
  AddPart<UI_BattlePassLevelMenu>("UI_BattlePassLevelMenu", "UI_BattlePassLevelMenu",
                                  Kind::Widget, [](UI_BattlePassLevelMenu& menu) {
                                    if (auto pass = RecordTables::BattlePass(101)) {
                                      menu.SetData(*pass);
                                      menu.SetOn(true);
                                    }
                                  });
  AddPart<UI_ChapterButton>("UI_ChapterButton", "UI_ChapterButton", Kind::Widget,
                            [](UI_ChapterButton& button) { button.Set(1); });
  AddPart<UI_DestructionBox>("UI_DestructionBox", "UI_DestructionBox", Kind::Widget,
                             [](UI_DestructionBox& box) { box.Set(1); });
  AddPart<UI_AttributeStoneBox>("UI_AttributeStoneBox", "UI_AttributeStoneBox", Kind::Widget,
                                [](UI_AttributeStoneBox& box) { box.Set(); });
  AddPart<UI_RaidSLobby>("UI_RaidSLobby", "UI_RaidSLobby");
  AddPart<UI_RaidSRankingBox>("UI_RaidSRankingBox", "UI_RaidSRankingBox", Kind::Widget,
                              [](UI_RaidSRankingBox& row) {
                                RaidRankInfo sample;
                                sample.displayName = "Player";
                                sample.score = "123456789";
                                sample.rank = 4;
                                row.Set(sample);
                              });
  AddPart<Popup_RaidRewardInfo>("Popup_RaidRewardInfo", "Popup_RaidRewardInfo", Kind::Popup,
                                [](Popup_RaidRewardInfo& popup) { popup.Show(); });
  // Plain data inside their screens.
  AddAlias("UI_RaidSMyRankingBox", "UI_RaidSLobby", Kind::Widget);
  AddAlias("UI_RaidRewardBox", "Popup_RaidRewardInfo", Kind::Popup);
  // The dungeon canvases live in their battle scenes.
  AddAlias("UI_DestructionBattleCanvas", "DestructionBattle_v1", Kind::Scene);
  AddAlias("UI_DungeonBattleCanvas", "DestructionBattle_v1", Kind::Scene);
  AddAlias("UI_AttributeStoneBattleCanvas", "AttributeStoneBattle_v1", Kind::Scene);
}
