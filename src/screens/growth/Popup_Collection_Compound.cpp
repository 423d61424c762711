/*
 * Lets the player fill sets with cards from a list of one grade and merge them. compoundSets is
 * the shared state: a tile press, a slot press or auto fill changes it, then RefreshCompound
 * redraws the slots and RefreshSort the list with its spare counts, and both end by updating the
 * compound button. The merge runs inside the button press, while IEDirection only paces what is
 * shown afterwards. Show selects the first grade and fills the list, so it comes before any use of
 * the page.
 */
#include "screens/growth/Popup_Collection_Compound.h"

#include <algorithm>

#include "app/SoundManager.h"
#include "core/NumberText.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseGacha/CardMergeData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "player/UserInfoManager.h"
#include "screens/growth/GrowthLook.h"
#include "screens/growth/GrowthPopups.h"
#include "screens/growth/Popup_Collection.h"
#include "screens/growth/Popup_CompoundReward.h"
#include "screens/growth/GrowthText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"

void Popup_Collection_Compound::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  shade_ = ui.Shade("Shade").object();
  ScreenNode window = ui.Panel("Window").At(UiAlign::Center, 0, -12).Size(1200, 668)
                          .Title(FrameText::Get(GrowthText::kCompoundTitle));
  window_ = window.object();
  window.Children([&] {
        ui.Row("Filters").At(UiAlign::TopLeft, 24, -78).Size(620, 56).Spacing(8).Children([&] {
          for (int i = 0; i < kGradeCount; ++i) {
            std::string n = std::to_string(i);
            // Button i stands for grade i + 1, the same offset OnClickFilter applies. Without the
            // tables the button shows its bare index instead of a name.
            std::string name = TableDataManager::Exists()
                                   ? TableDataManager::Instance()->GetGradeString(static_cast<E_Grade>(i + 1))
                                   : n;
            ui.Button("Filter" + n, name, ButtonStyle::Blue).Size(116, 52)
                .OnClick([this, i] { OnClickFilter(i); }).Children([&] {
                  ui.Image("Check").At(UiAlign::Bottom, 0, -5).Size(96, 5).Color(Palette::Gold())
                      .Raycast(false).Bind("goFilterCheck" + n, goFilterCheck[i]);
                });
          }
        });
        ui.Object("CardList").Fill(24, 146, 560, 24).Children([&] {
          ui.ScrollView("List").Fill().Children([&] {
            ui.Grid("Grid", 112, 156).Size(600, 156).Spacing(6).Bind("rtScrollContentsParent",
                                                                      rtScrollContentsParent);
          });
          ui.Label("NoCard", FrameText::Get(GrowthText::kCopies, {"0"})).Fill().TextColor(Palette::Muted())
              .Active(false).Bind("goCardNoText", goCardNoText);
        });
        ui.Column("Sets").At(UiAlign::TopRight, -24, -78).Size(510, 420).Spacing(10).Children([&] {
          for (int s = 0; s < kSetCount; ++s) {
            std::string n = std::to_string(s);
            ui.Image("Set" + n, "panel").Size(510, 130).Children([&] {
              ui.Row("Slots").At(UiAlign::Left, 8, 0).Size(380, 124).Spacing(6).Children([&] {
                for (int o = 0; o < CardCompound::kSlots; ++o) {
                  // The set and slot numbers are captured by value because the handler runs long
                  // after these loops have ended.
                  ui.Button("Slot" + std::to_string(o), "", ButtonStyle::Grey).Size(88, 118)
                      .OnClick([this, s, o] { Pop(s, o); }).Children([&] {
                        setCards[s][o] = ui.Widget<UI_CardFace>("Card").Fill(4).Active(false).object()
                                             ->GetComponent<UI_CardFace>();
                      });
                }
              });
              ui.Label("Grade", "?", Palette::kBodySize).At(UiAlign::Right, -10, 0).Size(110, 100).Bold()
                  .BestFit(12, Palette::kBodySize).Bind("textGrade" + n, textGrade[s]);
            });
          }
        });
        ui.Label("Rate", "", Palette::kSmallSize).At(UiAlign::BottomRight, -24, 116).Size(510, 30)
            .TextColor(Palette::Muted()).Bind("textRate", textRate);
        ui.Button("AutoBtn", FrameText::Get(GrowthText::kCompoundAll), ButtonStyle::Blue)
            .At(UiAlign::BottomRight, -290, 24).Size(240, 80).OnClick([this] { OnClickAutoBtn(); })
            .Bind("autoBtn", autoBtn);
        ui.Button("CompoundBtn", FrameText::Get(GrowthText::kCompound), ButtonStyle::Gold)
            .At(UiAlign::BottomRight, -24, 24).Size(240, 80).OnClick([this] { OnClickCompoundBtn(); })
            .Bind("compoundBtn", compoundBtn);
      });
}

// Relies on Make having run Build, as shade_ and window_ are used straight away. Only the frame's
// colour is cleared, not the window object, because the window is the parent of the page's
// content.
Popup_Collection_Compound* Popup_Collection_Compound::MakeInPage(engine::GameObject* area) {
  auto* page = ScreenBuilder::Make<Popup_Collection_Compound>(area, "Popup_Collection_Compound");
  page->shade_->SetActive(false);
  if (auto* frame = page->window_->GetComponent<engine::Image>()) frame->SetColor(engine::Color::Clear());
  if (engine::Transform* title = page->window_->transform().Find("TitleBar"))
    title->gameObject()->SetActive(false);
  // The window's content (below its title) scaled to the area and centred on it.
  constexpr float kContentWidth = 1152, kContentHeight = 590, kContentDrop = 27;
  engine::Vec2 size = area->transform().size();
  // The smaller ratio makes the content fit both ways. An area of 576 by 590 gives min(0.5, 1) =
  // 0.5, and the window then moves up by 27 * 0.5 = 13.5. The area's size is read just this once,
  // so it has to be final by now.
  float scale = std::min(size.x / kContentWidth, size.y / kContentHeight);
  engine::Transform& window = page->window_->transform();
  window.SetLocalScale({scale, scale, 1});
  window.SetAnchoredPosition({0, kContentDrop * scale});
  return page;
}

void Popup_Collection_Compound::Show() {
  gameObject()->SetActive(true);
  ResetCompound();
  // Clearing the grade lets the filter call below go through. If grade 1 were still selected from
  // the last visit, OnClickFilter would return early and leave the old tiles and counts standing.
  nowGrade = E_Grade::none;
  OnClickFilter(0);
}

// Changes the grade and its rate text together. Grades 1 to 4 read the merge row with key 2 *
// grade, so grade 3 reads row 6, and a stored rate of 25000 shows as 25. A missing row shows 0,
// grade 5 shows a dash, and a value outside 1 to 5 keeps 100.
void Popup_Collection_Compound::SetNowGrade(E_Grade grade) {
  nowGrade = grade;
  int g = static_cast<int>(grade);
  std::string rate = "100";
  if (g >= 1 && g <= 4) {
    auto it = DatabaseGacha::CardMergeData::CardMergeDataMap.find(2 * g);
    rate = it != DatabaseGacha::CardMergeData::CardMergeDataMap.end()
               ? Tabrel::QX::NumberText::Format(it->second->rate * 0.001)
               : "0";
  } else if (g == 5) {
    rate = "-";
  }
  textRate->SetText(FrameText::Get(kRateText, {rate}));
}

void Popup_Collection_Compound::ResetCompound() {
  // The vector must hold kSetCount sets at all times, since RefreshCompound and Pop index it up to
  // that number.
  compoundSets.assign(kSetCount, CardCompound::Set{});
}

void Popup_Collection_Compound::OnClickFilter(int num) {
  E_Grade grade = static_cast<E_Grade>(num + 1);
  if (grade == nowGrade) return;
  // The grade and the empty sets have to be in place before the refreshes: RefreshSort picks cards
  // by nowGrade and works out the spare counts from compoundSets. Switching grade therefore drops
  // whatever was placed.
  SetNowGrade(grade);
  ResetCompound();
  for (int i = 0; i < kGradeCount; ++i) goFilterCheck[i]->SetActive(i == num);
  RefreshSort();
  RefreshCompound();
}

// Rebuilds the list for the current grade, sorted by card id so that tiles keep a stable order
// between calls. Without a user manager the list stays empty, and the later inventory lookups are
// not reached.
void Popup_Collection_Compound::RefreshSort() {
  listed_.clear();
  if (UserInfoManager::Instance())
    for (const CardInfo& card : UserInfoManager::inventory().cards)
      if (card.level > 0 && card.enforcement >= 0 && CardCompound::CardGrade(card.idx) == nowGrade)
        listed_.push_back(card.idx);
  std::sort(listed_.begin(), listed_.end());
  // Five tiles fit a row, rounded up: 11 cards give (11 + 4) / 5 = 3 rows and a height of 486. The
  // 162 is the 156 cell plus the 6 spacing, and an empty list keeps the height of one row.
  int rows = (static_cast<int>(listed_.size()) + 4) / 5;
  rtScrollContentsParent->SetSizeDelta({600, 162.0f * std::max(rows, 1)});
  goCardNoText->SetActive(listed_.empty());
  // Tiles are made when the pool runs short and kept hidden otherwise.
  while (inventoryCards.size() < listed_.size()) {
    int position = static_cast<int>(inventoryCards.size());
    engine::GameObject* tile = engine::GameObject::Create("Tile" + std::to_string(position),
                                                          rtScrollContentsParent->gameObject());
    tile->transform().MakeRect();
    tile->transform().SetSizeDelta({112, 150});
    UI_CardFace* face = ScreenBuilder::Make<UI_CardFace>(tile, "Card");
    face->transform().SetAnchors({0, 0.2f}, {1, 1});
    face->transform().SetSizeDelta({0, 0});
    engine::GameObject* count = engine::GameObject::Create("Count", tile);
    count->transform().MakeRect();
    count->transform().SetAnchors({0, 0}, {1, 0.2f});
    count->transform().SetSizeDelta({0, 0});
    auto* text = count->AddComponent<engine::Text>();
    text->SetFontSize(Palette::kSmallSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    auto* button = tile->AddComponent<engine::Button>();
    // The tile remembers its position, not a card id. Pooled tiles show other cards after a filter
    // change, and OnClickInventoryCard looks the id up in listed_ at the press.
    button->onClick.AddListener([this, position] { OnClickInventoryCard(position); });
    // Faces and counts are added in pairs, so one index serves both vectors.
    inventoryCards.push_back(face);
    inventoryCounts.push_back(text);
  }
  for (size_t i = 0; i < inventoryCards.size(); ++i) {
    engine::GameObject* tile = inventoryCards[i]->gameObject()->parent();
    bool used = i < listed_.size();
    tile->SetActive(used);
    if (!used) continue;
    const CardInfo* card = UserInfoManager::inventory().GetCard(listed_[i]);
    if (card) inventoryCards[i]->SetCardInfo(*card);
    // The count is what is left after the cards already placed in the sets, which is why each
    // change to the sets also calls RefreshSort.
    inventoryCounts[i]->SetText(
        FrameText::Get(GrowthText::kCopies, {std::to_string(CardCompound::SpareLeft(compoundSets, listed_[i]))}));
  }
  RefreshBtns();
}

void Popup_Collection_Compound::OnClickInventoryCard(int position) {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  if (position < 0 || position >= static_cast<int>(listed_.size())) {
    engine::Log::Error("없는 카드 오류");
    return;
  }
  // When Place returns false the press ends here without a redraw.
  if (!CardCompound::Place(compoundSets, listed_[position])) return;
  RefreshCompound();
  RefreshSort();
}

void Popup_Collection_Compound::Pop(int set, int order) {
  if (set < 0 || set >= kSetCount || order < 0 || order >= CardCompound::kSlots) return;
  // Zero means an empty slot, so pressing a slot that is already empty changes nothing.
  compoundSets[set][order] = 0;
  RefreshCompound();
  RefreshSort();
}

// Draws the slots from compoundSets. A slot holding 0, or an id the inventory does not find, hides
// its face. Only a full set shows its grade, with the next grade under it: a set of grade 2 names
// grades 2 and 3, while grade 5 has no second line.
void Popup_Collection_Compound::RefreshCompound() {
  for (int s = 0; s < kSetCount; ++s) {
    const CardCompound::Set& set = compoundSets[s];
    for (int o = 0; o < CardCompound::kSlots; ++o) {
      UI_CardFace* face = setCards[s][o];
      const CardInfo* card = set[o] ? UserInfoManager::inventory().GetCard(set[o]) : nullptr;
      face->gameObject()->SetActive(card != nullptr);
      if (card) face->SetCardInfo(*card);
    }
    bool full = CardCompound::IsFull(set);
    E_Grade grade = CardCompound::GradeOf(set);
    std::string next;
    if (full && TableDataManager::Exists()) {
      TableDataManager* tables = TableDataManager::Instance();
      next = tables->GetGradeString(grade);
      if (static_cast<int>(grade) < 5) next += "\n▲ " + tables->GetGradeString(static_cast<E_Grade>(static_cast<int>(grade) + 1));
    }
    textGrade[s]->SetText(full ? next : "?");
  }
  RefreshBtns();
}

// The button is grey while some set is partly filled or no set is full. Sets holding 4, 4 and 2
// cards turn it grey, while 4, 0 and 0 leave it lit.
void Popup_Collection_Compound::RefreshBtns() {
  bool partly = false;
  bool anyFull = false;
  for (const CardCompound::Set& set : compoundSets) {
    partly = partly || (!CardCompound::IsEmpty(set) && !CardCompound::IsFull(set));
    anyFull = anyFull || CardCompound::IsFull(set);
  }
  GrowthLook::SetGrey(compoundBtn, partly || !anyFull);
}

void Popup_Collection_Compound::OnClickAutoBtn() {
  // The current sets are replaced, not topped up, so cards placed by hand are not carried over as
  // such.
  compoundSets = CardCompound::AutoFill(nowGrade, kSetCount);
  RefreshCompound();
  RefreshSort();
}

Popup_CompoundReward* Popup_Collection_Compound::RewardPopup() {
  return GrowthPopups::Get(rewardPopup_, "Popup_CompoundReward");
}

void Popup_Collection_Compound::OnClickCompoundBtn() {
  if (engine::Time::time() < aniEndTime) return;
  // Taken before the merge, because the sets need not hold these cards afterwards. With several
  // full sets the last one decides.
  E_Grade defaultGrade = E_Grade::none;
  for (const CardCompound::Set& set : compoundSets)
    if (CardCompound::IsFull(set)) defaultGrade = CardCompound::GradeOf(set);
  std::vector<int> results;
  // Every result but Done leaves before aniEndTime is set, so the player can correct the sets and
  // press again at once.
  switch (CardCompound::Compound(compoundSets, results)) {
    case CardCompound::Result::PartlyFilled:
      if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(std::string(kPartlyFilled));
      return;
    case CardCompound::Result::NothingFull:
    case CardCompound::Result::NoDraw:
      return;
    case CardCompound::Result::Done:
      break;
  }
  aniEndTime = engine::Time::time() + kPressBlock;
  // A reveal that is still running is stopped first, so two of them cannot overlap.
  StopRoutine(direction_);
  direction_ = StartRoutine(IEDirection(results, defaultGrade));
  // The cards have already changed, so the badges need not wait for the reveal. A page that is not
  // inside the collection popup skips this.
  if (Popup_Collection* collection = gameObject()->GetComponentInParent<Popup_Collection>())
    collection->RefreshAlarms();
}

// The results are taken by value, since the coroutine outlives the local vector of the handler
// that started it.
engine::Routine Popup_Collection_Compound::IEDirection(std::vector<int> results, E_Grade defaultGrade) {
  // The sets keep showing the merged cards for a moment, then clear.
  co_await engine::WaitForSeconds(gradeCloseTime);
  RefreshCompound();
  // The second wait is the remainder: 0.8 - 0.4 = 0.4 seconds, which puts the popup 0.8 seconds
  // after the start. popupOpenTime should therefore not be below gradeCloseTime. The 1.1 second
  // press block lasts longer than both waits.
  co_await engine::WaitForSeconds(popupOpenTime - gradeCloseTime);
  if (Popup_CompoundReward* reward = RewardPopup()) reward->ShowCompound(results, defaultGrade);
  RefreshSort();
}
