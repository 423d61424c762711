/*
 * Adds registry entries for parts that normally sit inside larger screens, so that each can be
 * opened alone. AddPart joins a Make call with an optional fill function, and AddAlias lets a name
 * open another entry. Register only stores these functions; they run when an entry is opened and
 * read the tables and the player's record as they are then. Where a fill checks for a table or
 * record and finds none, it skips the step or falls back to a plain value.
 */
#include "screens/PartWidgets.h"

#include <functional>

#include <nlohmann/json.hpp>
#include <string>

#include "battle/rules/shared/BattleCard.h"
#include "battle/views/modes/Popup_RaidRewardInfo.h"
#include "battle/views/modes/UI_AttributeStoneBox.h"
#include "battle/views/stage/UI_ChapterButton.h"
#include "battle/views/modes/UI_DestructionBox.h"
#include "battle/views/modes/UI_RaidSLobby.h"
#include "battle/views/modes/UI_RaidSRankingBox.h"
#include "battle/views/stage/StageBattleField.h"
#include "battle/views/stage/UI_BlackCover.h"
#include "battle/views/stage/UI_BossWarning.h"
#include "battle/views/stage/UI_ChapterTransition.h"
#include "battle/views/shared/UI_SkillCutin.h"
#include "battle/views/shared/UI_StatusMark.h"
#include "battle/views/stage/UI_StageButton.h"
#include "battle/views/stage/UI_StageSelectButton.h"
#include "core/InventoryItemInfo.h"
#include "data/DatabaseStage/RaidData.h"
#include "frame/FrameText.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseSkill/SkillData.h"
#include "frame/UI_TutorialArrow.h"
#include "player/CardInfo.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"
#include "screens/growth/UI_SkillDetail.h"
#include "screens/growth/UI_SkillInfo.h"
#include "screens/growth/UI_StampBox.h"
#include "screens/growth/UI_TrainingItem.h"
#include "screens/meta/UI_StoreProductContent.h"
#include "data/DatabaseQuest/NormalQuest.h"
#include "data/DatabaseStore/BattlePassData.h"
#include "data/DatabaseStore/BattlePassRewardData.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "player/RecordTables.h"
#include "screens/growth/Popup_Collection_Relationship.h"
#include "screens/growth/UI_MonarchInfo.h"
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
  // The entry is opened by name, while className goes to Make, and the two may differ:
  // "UI_RaidSMyRankingBox" builds a "UI_RaidSLobby". className and fill are captured by value,
  // because the function runs after AddPart has returned.
  ScreenRegistry::Add({name, kind, [className, fill](engine::GameObject* canvas) {
                         T* part = ScreenBuilder::Make<T>(canvas, className);
                         // With no fill given the std::function is empty, and calling it would
                         // throw std::bad_function_call.
                         if (fill) fill(*part);
                         return part->gameObject();
                       }});
}

// A name that opens what another entry opens (the scene that holds a canvas).
void AddAlias(const std::string& name, const std::string& target, Kind kind) {
  ScreenRegistry::Add({name, kind, [target](engine::GameObject* canvas) -> engine::GameObject* {
                         // The target is looked up when the alias is opened, not when it is added,
                         // so the two may be registered in either order. If the target is still
                         // not there, the alias gives nullptr.
                         const ScreenRegistry::Entry* entry = ScreenRegistry::Find(target);
                         return entry ? entry->build(canvas) : nullptr;
                       }});
}

// The name of the first stat of the tables, for a bonus line to show.
std::string FirstStatusName() {
  // Gives an empty string if the table has no rows, its first row is null or there is no
  // TableDataManager. The checks run in that order, so front() is never called on an empty list.
  const auto& statuses = Database::StatusData::StatusDataList;
  if (statuses.empty() || !statuses.front() || !TableDataManager::Exists()) return "";
  return TableDataManager::Instance()->GetLocalString(statuses.front()->name_idx);
}

// The raid lobby as a world ranking answers it: the record's player fourth among three others,
// under the first raid boss of the table.
void FillRaidLobby(UI_RaidSLobby& lobby) {
  const auto& raids = DatabaseStage::RaidData::RaidDataList;
  // Without a first raid row the boss card and name stay as Make left them, and the ranking below
  // is still filled.
  if (!raids.empty() && raids.front()) {
    lobby.SetBossCard(*raids.front());
    // The color tag closes after the name, so the subtitle behind the space is in the text's own
    // colour.
    lobby.textName->SetText("<color=#f3cd1d>" + FrameText::Get(raids.front()->name_string_idx) +
                            "</color> " + FrameText::Get(raids.front()->name_sub_string_idx));
  }
  // Null when there is no manager or it has no record. Each later use tests record first, then the
  // field, before reading through it.
  UserInfo* record = UserInfoManager::Instance() ? UserInfoManager::Instance()->userInfo() : nullptr;
  // The stored display name if there is one, otherwise "Player".
  std::string me = record && record->user.displayName ? *record->user.displayName : "Player";
  // The player's own row shows their own portrait; the others stored none, so each shows the
  // figure of their id.
  std::string myFace = record && record->user.profileImagePath ? *record->user.profileImagePath : "";
  nlohmann::json top = nlohmann::json::array();
  // The null in fourth place marks the player's own row. The loop tests it to put in the player's
  // name and portrait, so the array needs one place for each rank.
  const char* names[] = {"Zhao Yun", "Lu Meng", "Xun Yu", nullptr};
  // Whole-number division makes the scores fall with the rank: 98765432, 49382716, 32921810 and
  // 24691358. They are sent as strings, while the rank stays a number.
  for (int rank = 1; rank <= 4; ++rank)
    top.push_back({{"userID", "sample-" + std::to_string(rank)},
                   {"score", std::to_string(98765432 / rank)},
                   {"displayName", names[rank - 1] ? names[rank - 1] : me},
                   {"profileImagePath", names[rank - 1] ? "" : myFace},
                   {"rank", rank}});
  // The answer is an array holding one object: the player's rank and score, and the list of rows.
  // Rank 4 and 98765432 / 4 = 24691358 repeat what the loop gave the fourth row, so change them
  // together with it.
  lobby.OnGetWorldRanking(nlohmann::json::array(
      {{{"myRanking", 4}, {"myScore", std::to_string(98765432 / 4)}, {"topRanklist", top}}}));
}

// Rows and cells of the growth, store and stage screens, each filled as its screen fills it with the
// first table row or the record's first entry.
void RegisterScreenCells() {
  AddPart<UI_SkillDetail>("UI_SkillDetail", "UI_SkillDetail", Kind::Widget, [](UI_SkillDetail& d) {
    const auto& rows = DatabaseSkill::SkillData::SkillDataList;
    UserInfo* record = UserInfoManager::Instance() ? UserInfoManager::Instance()->userInfo() : nullptr;
    // Set needs both a skill row and a card. If the table, the record or the card list is empty,
    // the panel stays as Make left it.
    if (rows.empty() || !record || record->inventory.cards.empty()) return;
    d.Set(rows.front(), record->inventory.cards.front());
  });
  AddPart<UI_SkillInfo>("UI_SkillInfo", "UI_SkillInfo", Kind::Widget, [](UI_SkillInfo& info) {
    const auto& rows = DatabaseSkill::LeaderSkillData::LeaderSkillDataList;
    // The list is tested before its first row, so an empty table and a null row both leave the
    // part unfilled.
    if (!rows.empty() && rows.front()) info.Set(1, rows.front(), 0, true);
  });
  AddPart<UI_StageButton>("UI_StageButton", "UI_StageButton", Kind::Widget,
                          [](UI_StageButton& button) { button.Set(1, 1); });
  AddPart<UI_StageSelectButton>("UI_StageSelectButton", "UI_StageSelectButton", Kind::Widget,
                                [](UI_StageSelectButton& button) { button.SetBoss(false); });
  AddPart<UI_StampBox>("UI_StampBox", "UI_StampBox", Kind::Widget, [](UI_StampBox& box) {
    UserInfo* record = UserInfoManager::Instance() ? UserInfoManager::Instance()->userInfo() : nullptr;
    StampBoxInfo first;
    // Each level is tested before the next is indexed: record, stamps, grades, boxes. If one is
    // missing, the box is still set, from a default StampBoxInfo.
    if (record && !record->training.stamps.empty() && !record->training.stamps[0].gradeInfo.empty() &&
        !record->training.stamps[0].gradeInfo[0].boxes.empty())
      first = record->training.stamps[0].gradeInfo[0].boxes[0];
    box.Set(0, first, 0, false, true);
  });
  AddPart<UI_StoreProductContent>("UI_StoreProductContent", "UI_StoreProductContent", Kind::Widget,
                                  [](UI_StoreProductContent& content) {
                                    content.Set(InventoryItemInfo(101, BigInteger(500)));
                                  });
  AddPart<UI_TrainingItem>("UI_TrainingItem", "UI_TrainingItem", Kind::Widget,
                           [](UI_TrainingItem& item) {
                             item.Set(E_Status::attackDamageIncrease, true, false);
                           });
  // Caught while the troop's first card cuts in with the first leader skill's name.
  AddPart<UI_SkillCutin>("UI_SkillCutin", "UI_SkillCutin", Kind::Widget, [](UI_SkillCutin& cutin) {
    UserInfo* record = UserInfoManager::Instance() ? UserInfoManager::Instance()->userInfo() : nullptr;
    BattleCard card;
    // Without a record or a card, the cut-in is still shown, with the BattleCard as it was
    // constructed.
    if (record && !record->inventory.cards.empty()) card.item = record->inventory.cards.front();
    const auto& skills = DatabaseSkill::LeaderSkillData::LeaderSkillDataList;
    // The title needs a first skill row and a TableDataManager to look up its text; otherwise it
    // is empty.
    std::string title = !skills.empty() && skills.front() && TableDataManager::Exists()
                            ? TableDataManager::Instance()->GetLocalString(skills.front()->name_string_idx)
                            : "";
    // Show comes before Draw, since it hands over the card and title that Draw is to put on
    // screen. No frame loop drives the part here, so one Draw call sets the moment shown.
    cutin.Show(0, card, 0, title, 0);
    cutin.Draw(0.1f);
  });
  // Drawn only while a tutorial step points: the bare arrow.
  // The stage display's passing pieces, each caught while it shows.
  AddPart<UI_BossWarning>("UI_BossWarning", "UI_BossWarning", Kind::Widget,
                          [](UI_BossWarning& banner) { banner.Show(1e9f); });
  AddPart<UI_BlackCover>("UI_BlackCover", "UI_BlackCover", Kind::Widget, [](UI_BlackCover& cover) {
    // Dissolve has to come first: it sets up the change that the single Step then moves along.
    cover.Dissolve(0, 1, 0, 1);
    cover.Step(0.5f);  // half way to black
  });
  AddPart<UI_ChapterTransition>("UI_ChapterTransition", "UI_ChapterTransition", Kind::Widget,
                                [](UI_ChapterTransition& transition) {
                                  // The text comes from StageBattleField::StageChapterName, so the
                                  // part shows the name the stage itself would give for 1.
                                  transition.Show(0, 1e9f, StageBattleField::StageChapterName(1));
                                });
  AddPart<UI_StatusMark>("UI_StatusMark", "UI_StatusMark", Kind::Widget,
                         [](UI_StatusMark& mark) { mark.Set(E_StatusEffect::heal); });
  // Added with the default kind and no fill function, so the arrow appears as Make leaves it.
  AddPart<UI_TutorialArrow>("UI_TutorialArrow", "UI_TutorialArrow");
}

}  // namespace

void PartWidgets::Register() {
  // The cells are split off into a function of their own but are registered in the same call, so
  // Register covers both groups.
  RegisterScreenCells();
  AddPart<Popup_Collection_Relationship>(
      "Popup_Collection_Relationship", "Popup_Collection_Relationship", Kind::Widget,
      [](Popup_Collection_Relationship& page) { page.Show(false); });
  AddPart<UI_RelationshipSet>("UI_RelationshipSet", "UI_RelationshipSet", Kind::Widget,
                              [](UI_RelationshipSet& set) {
                                const auto& rows = DatabaseCard::CollectionData::CollectionDataList;
                                // Set gets the row only if the table has one; an empty
                                // relationship table leaves the part as it was made.
                                if (!rows.empty() && rows.front()) set.Set(rows.front());
                              });
  // FirstStatusName is called when the entry is opened, so tables loaded after Register are still
  // seen.
  AddPart<UI_RelationBuffSet>("UI_RelationBuffSet", "UI_RelationBuffSet", Kind::Widget,
                              [](UI_RelationBuffSet& line) { line.SetText(FirstStatusName(), 0.05f); });
  // This line takes finished text, so the percentage is written out here: "5%" for the same 0.05
  // that the entry above passes as a number.
  AddPart<UI_RelationBuffSetInPopup>(
      "UI_RelationBuffSetInPopup", "UI_RelationBuffSetInPopup", Kind::Widget,
      [](UI_RelationBuffSetInPopup& line) { line.SetText(true, FirstStatusName() + " 5%"); });
  // Filled through UI_MonarchInfo's static ShowRow, so the row needs no monarch panel around it.
  AddPart<UI_MonarchInfoItem>("UI_MonarchInfoItem", "UI_MonarchInfoItem", Kind::Widget,
                              [](UI_MonarchInfoItem& row) { UI_MonarchInfo::ShowRow(row, 0); });
  AddPart<UI_QuestBox>("UI_QuestBox", "UI_QuestBox", Kind::Widget, [](UI_QuestBox& box) {
    const auto& rows = DatabaseQuest::NormalQuest::NormalQuestList;
    // The row's own quest_idx picks the matching quest from RecordTables, so the two arguments
    // describe the same quest.
    if (!rows.empty() && rows.front())
      box.SetNormalQuest(rows.front(), RecordTables::Quest(rows.front()->quest_idx));
  });
  AddPart<UI_AdvertisementBox>("UI_AdvertisementBox", "UI_AdvertisementBox", Kind::Widget,
                               [](UI_AdvertisementBox& box) { box.Set(); });
  AddPart<UI_BattlePassItem>("UI_BattlePassItem", "UI_BattlePassItem", Kind::Widget,
                             [](UI_BattlePassItem& item) {
                               const auto& steps =
                                   DatabaseStore::BattlePassRewardData::BattlePassRewardDataList;
                               // The item is given the row's idx, not the row itself.
                               if (!steps.empty() && steps.front()) item.Set(steps.front()->idx);
                             });
  AddPart<UI_BattlePassLevelMenu>("UI_BattlePassLevelMenu", "UI_BattlePassLevelMenu",
                                  Kind::Widget, [](UI_BattlePassLevelMenu& menu) {
                                    // If nothing is found for 101, the menu keeps its initial
                                    // state. Otherwise the data goes in before the menu is
                                    // switched on.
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
  // The same fill function also serves the "UI_RaidSMyRankingBox" entry further down, so a change
  // to FillRaidLobby shows in both.
  AddPart<UI_RaidSLobby>("UI_RaidSLobby", "UI_RaidSLobby", Kind::Widget, FillRaidLobby);
  AddPart<UI_RaidSRankingBox>("UI_RaidSRankingBox", "UI_RaidSRankingBox", Kind::Widget,
                              [](UI_RaidSRankingBox& row) {
                                // Filled by hand, without the record or the tables, so the row
                                // looks the same for each player. The score is text, as in the
                                // rows FillRaidLobby makes.
                                RaidRankInfo sample;
                                sample.userID = "sample-5";
                                sample.displayName = "Player";
                                sample.score = "123456789";
                                sample.rank = 4;
                                row.Set(sample);
                              });
  AddPart<Popup_RaidRewardInfo>("Popup_RaidRewardInfo", "Popup_RaidRewardInfo", Kind::Popup,
                                [](Popup_RaidRewardInfo& popup) { popup.Show(); });
  // Plain data inside their screens.
  AddPart<UI_RaidSLobby>("UI_RaidSMyRankingBox", "UI_RaidSLobby", Kind::Widget, FillRaidLobby);
  // The reward box has no entry of its own; its name opens the whole popup added above.
  AddAlias("UI_RaidRewardBox", "Popup_RaidRewardInfo", Kind::Popup);
  // The dungeon canvases live in their battle scenes.
  AddAlias("UI_DestructionBattleCanvas", "DestructionBattle_v1", Kind::Scene);
  // This name and the one above open the same scene. An alias runs its target's whole build
  // function, so the scene is loaded and its battle started too. The target entries are added by
  // DungeonScreens::Register; until that has run, these names give nullptr.
  AddAlias("UI_DungeonBattleCanvas", "DestructionBattle_v1", Kind::Scene);
  AddAlias("UI_AttributeStoneBattleCanvas", "AttributeStoneBattle_v1", Kind::Scene);
}
