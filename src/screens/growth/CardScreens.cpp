/*
 * Builds the card screens in two separate ways. In play, the troop and collection popups are made
 * once, on first use, each on a canvas of its own, and are kept in handles that the popup manager
 * and the open and refresh calls share. For the screen list, Register adds entries that each build
 * a fresh copy on the canvas they are given and fill it with sample values or the loaded record,
 * without touching those handles. The entries must cope with a missing record and empty tables, as
 * they may be opened without either.
 */
#include "screens/growth/CardScreens.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "frame/E_Popup.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "core/InventoryItemInfo.h"
#include "screens/growth/Popup_Collection.h"
#include "screens/growth/Popup_Collection_Buff.h"
#include "screens/growth/Popup_Collection_Relationship.h"
#include "screens/growth/Popup_Collection_Reward.h"
#include "screens/growth/Popup_Enforcement.h"
#include "screens/growth/Popup_TroopFormationNew.h"
#include "screens/growth/UI_TroopFormationDescription.h"
#include "screens/growth/UI_TroopFormationStampBox.h"
#include "data/DatabaseGacha/StampAbilityData.h"
#include "player/CardGrowth.h"
#include "player/CardInfo.h"
#include "screens/growth/Popup_SkillUp.h"
#include "screens/growth/UI_LeaderSkillDetail.h"
#include "screens/growth/UI_MonarchInfo.h"
#include "screens/growth/UI_RelationshipSet.h"
#include "screens/growth/UI_TextBuff.h"
#include "screens/growth/UI_CompoundRewardBox.h"
#include "screens/growth/Popup_Governing.h"
#include "data/TableDataManager.h"
#include "ui/UI_ItemCell.h"
#include "engine/Transform.h"
#include "data/DatabaseSkill/SkillData.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"
#include "data/Database/StatusData.h"
#include "data/DatabaseCard/CardData.h"
#include "player/UserInfo.h"
#include "screens/growth/CardScreenText.h"
#include "data/DatabaseCard/CollectionData.h"
#include "frame/UI_BigCard.h"
#include "frame/UI_BigCardForRaidBoss.h"
#include "data/DatabaseStage/RaidData.h"
#include "frame/UI_MiddleCard.h"
#include "frame/UI_SmallCard.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The level-up of the record's first card's own skill: its level now on the left, the next on the
// right, each with the skill's name and its text at that level.
void FillSkillUp(Popup_SkillUp& panel) {
  // Both a missing record and an empty card list end in a null card, and the null carries on into
  // a null row, so the tests below cover every case.
  UserInfo* record = CardScreenText::Record();
  const CardInfo* card = record && !record->inventory.cards.empty() ? &record->inventory.cards.front()
                                                                    : nullptr;
  auto row = card ? card->data() : nullptr;
  // Done before the skill is looked up, so the card face is set even when the function leaves
  // early for want of a skill.
  panel.middleCard->SetCardInTroopFormation(row.get());
  // A null row gives the map's end, the same result as a skill id that is not in the table, so one
  // test handles both. The entry itself can also be null and is tested along with it.
  auto found = row ? DatabaseSkill::SkillData::SkillDataMap.find(row->skill_idx)
                   : DatabaseSkill::SkillData::SkillDataMap.end();
  if (found == DatabaseSkill::SkillData::SkillDataMap.end() || !found->second) return;
  const DatabaseSkill::SkillData& skill = *found->second;
  // A stored level of 0 is shown as 1, which also keeps the text index below from going negative.
  const int level = std::max(1, card->level);
  // Fills one half of the panel. Shown levels count from 1 but the skill text is asked for from 0:
  // a card at level 4 shows "Lv.4" with text index 3 on the left and "Lv.5" with index 4 on the
  // right.
  auto side = [&](int shownLevel, engine::Image* icon, engine::Text* name, engine::Text* text,
                  engine::GameObject* levelObject) {
    icon->SetSprite(CardScreenText::SkillIcon(skill.skill_icon));
    name->SetText(CardScreenText::Get(skill.name_string_idx));
    // Without the tables the description keeps whatever the panel was built with, while icon, name
    // and level are still set.
    if (TableDataManager::Exists())
      text->SetText(TableDataManager::Instance()->GetSkillString(skill, shownLevel - 1));
    // The level is held as a game object, so its text component has to be looked up and may be
    // absent.
    if (auto* label = levelObject->GetComponent<engine::Text>())
      label->SetText("Lv." + std::to_string(shownLevel));
  };
  side(level, panel.skillIconLeft, panel.textNameLeft, panel.textDescriptionLeft, panel.goLevelLeft);
  // The next level is simply one more; no highest level is applied here.
  side(level + 1, panel.skillIconRight, panel.textNameRight, panel.textDescriptionRight,
       panel.goLevelRight);
}

// A stamp box is a narrow line of the card detail; alone it is shown larger, to be read.
constexpr float kStampBoxZoom = 1.6f;

// The copies used in play, shared by the functions below. An empty handle means that the next call
// of Troop or Collection builds the screen again.
engine::Handle<Popup_TroopFormationNew> troopScreen;
engine::Handle<Popup_Collection> collectionScreen;

// The canvas is named after the screen, for example "Popup_CollectionCanvas", and every screen
// made here gets the same sorting order.
template <class T>
T* MakeOnOwnCanvas(const char* name) {
  engine::GameObject* canvas =
      ScreenBuilder::CreateCanvas(std::string(name) + "Canvas", CardScreens::kSortingOrder);
  return ScreenBuilder::Make<T>(canvas, name);
}

}  // namespace

// Never returns a stale screen as long as the handle is tested first; it builds only when the
// handle is empty, so repeated calls give the same popup.
Popup_TroopFormationNew* CardScreens::Troop() {
  if (!troopScreen) troopScreen = MakeOnOwnCanvas<Popup_TroopFormationNew>("Popup_TroopFormationNew");
  return troopScreen.get();
}

Popup_Collection* CardScreens::Collection() {
  if (!collectionScreen) collectionScreen = MakeOnOwnCanvas<Popup_Collection>("Popup_Collection");
  return collectionScreen.get();
}

void CardScreens::Register() {
  using Kind = ScreenRegistry::Kind;
  // The manager is given functions, not screens, so registering builds nothing; the popup is made
  // when the function is first run.
  PopupManager::Register<Popup_TroopFormationNew>(E_Popup::troop, [] { return Troop(); });
  PopupManager::Register<Popup_Collection>(E_Popup::collection, [] { return Collection(); });

  ScreenRegistry::Add({"Popup_Collection", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* screen = ScreenBuilder::Make<Popup_Collection>(canvas, "Popup_Collection");
                         screen->Show(Popup_Collection::E_Collection::relationship);
                         return screen->gameObject();
                       },
                       {"textInfoDescription", "textRightTitle", "scrollForSet", "scrollBuff"}});
  // The same class as the entry above, opened on its equip page; only the entry's name tells the
  // two apart in the list.
  ScreenRegistry::Add({"Popup_Collection_Equip", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* screen = ScreenBuilder::Make<Popup_Collection>(canvas, "Popup_Collection");
                         screen->Show(Popup_Collection::E_Collection::equip);
                         return screen->gameObject();
                       },
                       {"textRightTitle"}});
  ScreenRegistry::Add({"Popup_Collection_Buff", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* screen =
                             ScreenBuilder::Make<Popup_Collection_Buff>(canvas, "Popup_Collection_Buff");
                         // Starts as a default row, which is what gets shown when the collection
                         // table is empty.
                         DatabaseCard::CollectionData row;
                         for (const auto& first : DatabaseCard::CollectionData::CollectionDataList)
                           if (first) row = *first;
                         screen->Show(row, 3);
                         return screen->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_Collection_Reward", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* screen = ScreenBuilder::Make<Popup_Collection_Reward>(
                             canvas, "Popup_Collection_Reward");
                         // Fixed sample rewards, so the popup can be drawn without a record; the
                         // null passed after them takes the place of a callback or other
                         // follow-up.
                         screen->Show({InventoryItemInfo(1, 5000), InventoryItemInfo(117, 30),
                                       InventoryItemInfo(115, 200)},
                                      nullptr);
                         return screen->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_TroopFormationNew", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* screen =
                             ScreenBuilder::Make<Popup_TroopFormationNew>(canvas, "Popup_TroopFormationNew");
                         screen->Open();
                         return screen->gameObject();
                       }});
  // Panels nothing in the game opens, reached only through the screen list.
  ScreenRegistry::Add({"UI_MonarchInfo", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* panel = ScreenBuilder::Make<UI_MonarchInfo>(canvas, "UI_MonarchInfo");
                         panel->Show();
                         panel->ShowSources();
                         return panel->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_SkillUp", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* panel = ScreenBuilder::Make<Popup_SkillUp>(canvas, "Popup_SkillUp");
                         // Nothing in this entry calls a show method, so the object is switched on
                         // by hand before it is filled.
                         panel->gameObject()->SetActive(true);
                         FillSkillUp(*panel);
                         return panel->gameObject();
                       }});
  ScreenRegistry::Add({"UI_LeaderSkillDetail", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* block =
                             ScreenBuilder::Make<UI_LeaderSkillDetail>(canvas, "UI_LeaderSkillDetail");
                         // The table's first skill is the sample; with an empty table the block is
                         // given null instead.
                         block->Set(DatabaseSkill::SkillData::SkillDataList.empty()
                                        ? nullptr
                                        : DatabaseSkill::SkillData::SkillDataList.front());
                         return block->gameObject();
                       }});
  ScreenRegistry::Add({"UI_TextBuff", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* line = ScreenBuilder::Make<UI_TextBuff>(canvas, "UI_TextBuff");
                         const auto& statuses = Database::StatusData::StatusDataList;
                         // The label comes from the first status in the table, or is empty without
                         // one, and the amount is a fixed sample text.
                         line->Set(statuses.empty() ? "" : CardScreenText::Get(statuses.front()->name_idx),
                                   "+12.50%");
                         return line->gameObject();
                       }});
  // A ladder of four boxes: received, the next target, not yet, and a compound box.
  ScreenRegistry::Add({"UI_CompoundRewardBox", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         // An entry returns a single object, so the first box stands for the whole
                         // row; the others are on the same canvas beside it.
                         UI_CompoundRewardBox* first = nullptr;
                         for (int i = 0; i < 4; ++i) {
                           auto* box = ScreenBuilder::Make<UI_CompoundRewardBox>(canvas, "UI_CompoundRewardBox");
                           // Four boxes 180 apart, centred on the canvas: x is -270, -90, 90 and
                           // 270.
                           box->rt->SetAnchoredPosition({-270.0f + 180.0f * i, 0});
                           if (!first) first = box;
                           if (i == 3) {
                             box->SetCompound(1);
                             continue;
                           }
                           // The three equipment boxes take items 205, 210 and 215, with grades 2,
                           // 3 and 4 and the targets 10, 20 and 30. The two flags make box 0 the
                           // received one and box 1 the next target.
                           auto item = static_cast<E_InventoryItem>(205 + 5 * i);
                           std::string name = TableDataManager::Exists()
                                                  ? TableDataManager::Instance()->GetInventoryName(item)
                                                  : "";
                           box->SetEquip(10 * (i + 1), i == 0, i == 1, static_cast<E_Grade>(i + 2),
                                         UI_ItemCell::IconOf(item), name);
                         }
                         return first->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_Governing", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* popup = ScreenBuilder::Make<Popup_Governing>(canvas, "Popup_Governing");
                         popup->gameObject()->SetActive(true);
                         return popup->gameObject();
                       }});
  // The locked state: three open slots, the other five showing their levels.
  ScreenRegistry::Add({"Popup_TroopFormationNew_Locked", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* screen = ScreenBuilder::Make<Popup_TroopFormationNew>(
                             canvas, "Popup_TroopFormationNew");
                         // The slot count is changed in the loaded record itself, because Open is
                         // called with no arguments to carry a sample count.
                         UserInfo* record = CardScreenText::Record();
                         int open = record ? record->user.openSlotCount : 0;
                         if (record) record->user.openSlotCount = 3;
                         screen->Open();
                         // Put back right after Open, so other screens see the real count. A
                         // return added between the change and this line would leave the record at
                         // three slots, and a later redraw of this screen uses the real count
                         // again.
                         if (record) record->user.openSlotCount = open;
                         return screen->gameObject();
                       }});
  // The detail panel over the troop's first card.
  ScreenRegistry::Add({"UI_TroopFormationDescription", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* screen = ScreenBuilder::Make<Popup_TroopFormationNew>(
                             canvas, "Popup_TroopFormationNew");
                         screen->Open();
                         UserInfo* record = CardScreenText::Record();
                         // A 0 in the first slot, or no record, means there is no card to
                         // describe, so the click is left out and just the troop screen is shown.
                         int first = record ? record->inventory.GetNowTroop().slots[0] : 0;
                         if (first) screen->OnClickSlot(0);
                         return screen->gameObject();
                       },
                       {"stampBoxes0", "goDiceChangeBtn1", "textDice0"}});
  // The detail of the strongest card with its stamps: four filled (one locked) and one empty.
  ScreenRegistry::Add({"UI_TroopFormationDescription (stamps)", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* screen = ScreenBuilder::Make<Popup_TroopFormationNew>(
                             canvas, "Popup_TroopFormationNew");
                         screen->Open();
                         UserInfo* record = CardScreenText::Record();
                         // Points into the record's own card list, so the stamps set below are
                         // written to that card and not to a copy.
                         CardInfo* best = nullptr;
                         if (record)
                           for (CardInfo& card : record->inventory.cards) {
                             auto row = card.data();
                             // Strongest means the highest grade here. The comparison is strict,
                             // so the first of several equal cards is kept, and a card without a
                             // table row is passed over, which is why best's row can be read
                             // without a test.
                             if (card.isOn() && row && (!best || row->grade > best->data()->grade))
                               best = &card;
                           }
                         const auto& abilities = DatabaseGacha::StampAbilityData::StampAbilityDataList;
                         // The division by the list's size below needs at least one ability, and
                         // without a card there is nothing to stamp; in either case the screen is
                         // left as Open drew it.
                         if (best && !abilities.empty()) {
                           for (int o = 0; o < 4; ++o) {
                             // Steps through the table by three to vary the samples and wraps at
                             // its end: with ten abilities the rows are 0, 3, 6 and 9, with five
                             // they are 0, 3, 1 and 4.
                             const auto& row = abilities[(o * 3) % abilities.size()];
                             StampBoxInfo& box = best->stamps[o];
                             box.idx = row->idx;
                             // The four stamps get grades 2 to 5, and the value is read at grade
                             // minus one: the third box has grade 4 and takes result_value[3]. A
                             // row with too few values gives 0.
                             box.grade = o + 2;
                             box.value = row->result_value.size() > static_cast<size_t>(o + 1)
                                             ? row->result_value[o + 1]
                                             : 0;
                             box.isLocked = o == 1;
                           }
                           // Overwritten with a default box, so the fifth is empty even if the
                           // card had a stamp there.
                           best->stamps[4] = StampBoxInfo{};
                           // Runs after all five stamps are set, since the detail is drawn from
                           // the card passed here.
                           screen->description->SetCardDescriptionByInventoryItem(best, false);
                           screen->SetState(true, false);
                         }
                         return screen->gameObject();
                       },
                       {"stampBoxes0", "stampBoxes3", "goDiceChangeBtn1"}});
  ScreenRegistry::Add({"Popup_Enforcement", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* popup = ScreenBuilder::Make<Popup_Enforcement>(canvas, "Popup_Enforcement");
                         UserInfo* record = CardScreenText::Record();
                         // A card that still has an upgrade ahead.
                         const CardInfo* card = nullptr;
                         // Stops at the first card that qualifies, in list order; card stays null
                         // when every card is at its limit or there is no record.
                         if (record)
                           for (const CardInfo& c : record->inventory.cards)
                             if (c.isOn() && c.enforcement < CardGrowth::kMaxEnforcement) {
                               card = &c;
                               break;
                             }
                         // Left at its defaults when no card was found, so the texts below still
                         // have prices to show.
                         CardGrowth::CardPrices p;
                         if (card) p = CardGrowth::PricesOf(*card);
                         // Without a card the popup gets id 0 and a count of 0. The copies text is
                         // made by the same function the detail panel offers, so both write it
                         // alike.
                         popup->SetCard(card ? card->idx : 0,
                                        UI_TroopFormationDescription::CopiesText(
                                            card ? card->count : 0, p.copiesNeeded),
                                        p.upgradePrice.ToString(), nullptr);
                         return popup->gameObject();
                       }});
  // A locked grade-4 stamp, a grade-2 one the dice will change, and an empty box.
  ScreenRegistry::Add({"UI_TroopFormationStampBox", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         // As with the reward ladder, the first box is returned for the whole row.
                         UI_TroopFormationStampBox* first = nullptr;
                         const auto& abilities = DatabaseGacha::StampAbilityData::StampAbilityDataList;
                         for (int i = 0; i < 3; ++i) {
                           auto* box = ScreenBuilder::Make<UI_TroopFormationStampBox>(
                               canvas, "UI_TroopFormationStampBox");
                           // Three boxes 160 apart, at x -160, 0 and 160.
                           box->transform().SetAnchoredPosition({-160.0f + 160.0f * i, 0});
                           if (!first) first = box;
                           // The third box is always the empty one; with no abilities loaded all
                           // three are, which also keeps the modulo below from dividing by zero.
                           if (i == 2 || abilities.empty()) {
                             box->SetNull(true, i);
                             continue;
                           }
                           // The modulo lets a table with a single ability serve both filled
                           // boxes.
                           const auto& row = abilities[i % abilities.size()];
                           StampBoxInfo info;
                           info.idx = row->idx;
                           info.grade = i == 0 ? 4 : 2;
                           // Takes the last value in the row whatever the sample's grade is, or 0
                           // when the row has none.
                           info.value = row->result_value.empty() ? 0 : row->result_value.back();
                           info.isLocked = i == 0;
                           box->Set(info, true, i);
                         }
                         return first->gameObject();
                       },
                       {},
                       kStampBoxZoom});
  ScreenRegistry::Add({"UI_MiddleCard", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* card = ScreenBuilder::Make<UI_MiddleCard>(canvas, "UI_MiddleCard");
                         // The troop list's cell of the record's first card.
                         UserInfo* record = CardScreenText::Record();
                         // A missing record or an empty card list passes null, so the cell is set
                         // in either case.
                         card->SetCardInTroopFormation(
                             record && !record->inventory.cards.empty()
                                 ? record->inventory.cards.front().data().get()
                                 : nullptr);
                         return card->gameObject();
                       }});
  ScreenRegistry::Add({"UI_SmallCard", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* card = ScreenBuilder::Make<UI_SmallCard>(canvas, "UI_SmallCard");
                         // The record's first card, as the card lists show an owned one.
                         UserInfo* record = CardScreenText::Record();
                         // The card is passed by its address in the record, so the list must not
                         // be empty when this branch is taken; otherwise the card with id 1 is
                         // shown.
                         if (record && !record->inventory.cards.empty())
                           card->SetCardByCardInfo(&record->inventory.cards.front(), false, false);
                         else
                           card->SetCardByIdx(1);
                         return card->gameObject();
                       }});
  ScreenRegistry::Add({"UI_BigCard", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* card = ScreenBuilder::Make<UI_BigCard>(canvas, "UI_BigCard");
                         card->SetCardByLeaderIdx(101, 3);
                         return card->gameObject();
                       }});
  ScreenRegistry::Add({"UI_BigCardForRaidBoss", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* card = ScreenBuilder::Make<UI_BigCardForRaidBoss>(
                             canvas, "UI_BigCardForRaidBoss");
                         const auto& bosses = DatabaseStage::RaidData::RaidDataList;
                         // The first row must exist before it is read. Refresh runs either way,
                         // and after SetCard when there is a boss.
                         if (!bosses.empty()) card->SetCard(*bosses.front());
                         card->Refresh(0);
                         return card->gameObject();
                       }});
}

void CardScreens::RefreshTroopSlots() {
  // Uses the handle and not Troop(), so a refresh never builds the screen; a hidden or missing one
  // is left alone.
  if (troopScreen && troopScreen->isShown()) troopScreen->RefreshSlot();
}

void CardScreens::OpenCompoundTab() {
  // Goes through Collection(), so the popup is built here if this is its first use.
  Collection()->Show(Popup_Collection::E_Collection::compound);
}
