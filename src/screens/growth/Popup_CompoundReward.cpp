/*
 * Reveals a list of cards one after another on a fixed pool of tiles. Build creates the hidden
 * tiles; ShowCompound opens the modal, places the tiles for the card count and starts a routine
 * that turns them on in order. The routine handle is shared by showing and closing, so at most one
 * reveal writes to the tiles.
 */
#include "screens/growth/Popup_CompoundReward.h"

#include <algorithm>

#include "app/SoundManager.h"
#include "data/DatabaseCard/CardData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "frame/FrameText.h"
#include "frame/Popup_Reward.h"
#include "player/NeighbourServices.h"
#include "screens/growth/UI_GachaRewardItem.h"
#include "ui/ScreenBuilder.h"

namespace {

constexpr float kRevealTileScale = 1.3f;

// Grade 0 stands for a missing table or row, so such a card gets the short wait in the reveal.
int CardGradeOf(int idx) {
  auto row = TableDataManager::Exists() ? TableDataManager::Instance()->GetCard(idx) : nullptr;
  return row ? row->grade : 0;
}

}  // namespace

void Popup_CompoundReward::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(1240, 680).Title(FrameText::Get(Popup_Reward::kCompoundTitle))
      .Children([&] {
        ui.Object("Boxes").At(UiAlign::Top, 0, 70).Size(1240, 720).Children([&] {
          for (int i = 0; i < kBoxCount; ++i) {
            auto* box = ui.Widget<UI_GachaRewardItem>("Box" + std::to_string(i)).At(UiAlign::Top)
                            .Active(false).object()->GetComponent<UI_GachaRewardItem>();
            box->transform().SetLocalScale({kRevealTileScale, kRevealTileScale, 1});
            boxes.push_back(box);
          }
        });
        ui.Button("CloseBtn", FrameText::Get(90040), ButtonStyle::Gold).At(UiAlign::Bottom, 0, 20)
            .Size(260, 70).OnClick([this] { OnClickCloseBtn(); }).Bind("closeBtn", closeBtn);
      });
}

void Popup_CompoundReward::ShowCompound(const std::vector<int>& cards, E_Grade defaultGrade) {
  if (cards.empty()) return;
  if (!PassGate()) return;
  OpenModal({.tap = true});
  for (UI_GachaRewardItem* box : boxes) box->gameObject()->SetActive(false);
  int count = std::min<int>(static_cast<int>(cards.size()), kBoxCount);
  SetItemPos(count);
  NeighbourServices::screens().RefreshTopBar();
  // An earlier reveal has to stop before shown and the tiles are reused, or both routines would
  // fill the same boxes.
  StopRoutine(nowSpawnRoutine);
  shown.assign(cards.begin(), cards.begin() + count);
  revealed_ = false;
  nowSpawnRoutine = StartRoutine(IECardSpawnRoutine(shown, defaultGrade));
}

void Popup_CompoundReward::SetItemPos(int count) {
  // Tiles are 248 apart and each row is centred on 0. Three cards start at (1 - 3) * 124 = -248
  // and stand at -248, 0 and 248. Eight cards fill the first row from -496, and the other three
  // start at (6 - 8) * 124 = -248.
  float b1 = count <= kPerRow ? (1 - count) * 124.0f : -496.0f;
  float y1 = count <= kPerRow ? -300.0f : -178.0f;
  float b2 = count <= kPerRow ? 0.0f : (6 - count) * 124.0f;
  for (int i = 0; i < kBoxCount; ++i) {
    bool first = i < kPerRow;
    float x = first ? b1 + 248.0f * i : b2 + 248.0f * (i - kPerRow);
    boxes[i]->transform().SetAnchoredPosition({x, first ? y1 : -422.0f});
  }
}

// The cards come by value because the coroutine outlives the call and needs its own copy across
// the waits.
engine::Routine Popup_CompoundReward::IECardSpawnRoutine(std::vector<int> cards, E_Grade defaultGrade) {
  for (UI_GachaRewardItem* box : boxes) box->gameObject()->SetActive(false);
  co_await engine::WaitForSeconds(kStartWait);
  for (size_t i = 0; i < cards.size(); ++i) {
    SoundManager::Sfx(E_Sound::Effect_Gacha);
    boxes[i]->gameObject()->SetActive(true);
    boxes[i]->SetCard(cards[i], defaultGrade);
    co_await engine::WaitForSeconds(CardGradeOf(cards[i]) >= 4 ? kRareWait : kWait);
  }
  // Reached only after the last card's wait; a reveal stopped by closing leaves this false.
  revealed_ = true;
}

void Popup_CompoundReward::OnClickCloseBtn() {
  StopRoutine(nowSpawnRoutine);
  CloseModal();
}
