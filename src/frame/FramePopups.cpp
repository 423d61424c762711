/*
 * Fills the screen registry with sample views of the shared dialogs, loading covers, toasts,
 * reward screens and the pooled scroll view. A builder makes its component on the given canvas
 * through MakeOn, puts it in a state worth looking at and returns its game object. The reward
 * views draw on one sample list, and the scroll view gets its tiles from SampleTile, a small
 * stand-alone card. Where a part animates in, the builder ends the animation so that the view
 * shows the settled state.
 */
#include "frame/FramePopups.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "frame/FrameText.h"
#include "frame/IPooledCard.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Reward.h"
#include "frame/ScrollViewForPool.h"
#include "frame/UI_LeftRewardItem.h"
#include "frame/UI_LeftRewardPanel.h"
#include "frame/Popup_Alert.h"
#include "frame/Popup_Exit.h"
#include "frame/Popup_Loading.h"
#include "frame/Popup_Question.h"
#include "frame/ToastMessage.h"
#include "frame/UI_DataLoading.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"
#include "ui/UI_CardFace.h"
#include "ui/UI_RewardItem.h"

namespace {

using Kind = ScreenRegistry::Kind;

// Text ids, not texts: the builders look them up through FrameText when they run, so registering
// does not need the text table.
constexpr int kNoGoldText = 40004;
constexpr int kRewardTitle = 125007;

// T cannot be deduced from the arguments, so each call names the component type; the typed pointer
// that comes back lets the builder call that component's own methods.
template <class T>
T* MakeOn(engine::GameObject* canvas, const char* name) {
  return ScreenBuilder::Make<T>(canvas, name);
}

// The question and the alert are opened by text id with null for the remaining arguments, since a
// sample has nothing to hand over.
void RegisterDialogs() {
  ScreenRegistry::Add({"Popup_Question", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* question = MakeOn<Popup_Question>(canvas, "Popup_Question");
                         question->Show(90021, nullptr, nullptr, nullptr);
                         return question->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_Alert", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* alert = MakeOn<Popup_Alert>(canvas, "Popup_Alert");
                         alert->Show(90019, nullptr);
                         return alert->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_Exit", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* exit = MakeOn<Popup_Exit>(canvas, "Popup_Exit");
                         // Shown by activating the object itself; unlike the two dialogs above, no
                         // show call with a text runs here.
                         exit->gameObject()->SetActive(true);
                         return exit->gameObject();
                       }});
}

void RegisterCovers() {
  ScreenRegistry::Add({"Popup_Loading", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* loading = MakeOn<Popup_Loading>(canvas, "Popup_Loading");
                         loading->Show(10.0f);
                         return loading->gameObject();
                       }});
  ScreenRegistry::Add({"UI_DataLoading", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* cover = MakeOn<UI_DataLoading>(canvas, "UI_DataLoading");
                         // The gauge is started before its value is set, so the 0.6 is what
                         // remains and the cover is seen partly filled.
                         cover->StartGauge();
                         cover->SetGauge(0.6f);
                         return cover->gameObject();
                       }});
}

void RegisterToasts() {
  ScreenRegistry::Add({"ToastMessage", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* toast = MakeOn<ToastMessage>(canvas, "ToastMessage");
                         // Activated first, so that ShowToast runs on an active object.
                         toast->gameObject()->SetActive(true);
                         toast->ShowToast(FrameText::Get(kNoGoldText), 60);
                         return toast->gameObject();
                       }});
  ScreenRegistry::Add({"PopupManager", Kind::Screen,
                       [](engine::GameObject* canvas) {
                         auto* popups = MakeOn<PopupManager>(canvas, "PopupManager");
                         // Raises two toasts on the same manager, one by text id and one for a
                         // limit. Number 21 is the toast that ModalScreen::PassGate shows while
                         // popups may not open.
                         popups->ToastMessage(21);
                         popups->ToastForLimit(30);
                         return popups->gameObject();
                       }});
}

// A card tile for the scroll view's sample: a card face in its slot.
class SampleTile : public IPooledCard {
 public:
  // The slot is borrowed: the tile neither creates nor destroys it. The order is the grid place, x
  // the column and y the row.
  SampleTile(engine::GameObject* slot, engine::Vec2 order) : slot_(slot), order_(order) {}
  engine::Vec2 orderVector() const override { return order_; }
  // Hands out the slot's own transform, so when the view re-parents it, the card face built inside
  // the slot moves along.
  engine::Transform* rtSlot() const override { return &slot_->transform(); }
  // Switches the whole slot, which takes the card face inside it along.
  void SetShown(bool shown) override { slot_->SetActive(shown); }

 private:
  engine::GameObject* slot_;
  engine::Vec2 order_;
};

// Seven pairs of item id and amount. The list is built anew on each call, so a caller may change
// its copy without affecting the other views.
std::vector<InventoryItemInfo> SampleRewards() {
  return {{102, BigInteger(125000)}, {101, BigInteger(300)}, {901, BigInteger(4800)},
          {1005, BigInteger(1)},     {301, BigInteger(1)},   {113, BigInteger(25)},
          {117, BigInteger(12)}};
}

void RegisterRewards() {
  ScreenRegistry::Add({"Popup_Reward", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* reward = MakeOn<Popup_Reward>(canvas, "Popup_Reward");
                         reward->Show(SampleRewards(), FrameText::Get(kRewardTitle));
                         return reward->gameObject();
                       }});
  // A reward bigger than two rows, as a mail or a pass collects it.
  ScreenRegistry::Add({"Popup_Reward.many", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* reward = MakeOn<Popup_Reward>(canvas, "Popup_Reward");
                         std::vector<InventoryItemInfo> many;
                         // Four rounds of the seven sample rewards give 28 entries.
                         for (int i = 0; i < 4; ++i)
                           for (const InventoryItemInfo& item : SampleRewards()) many.push_back(item);
                         // Cuts the 28 entries to 25, dropping the last three. The list must be at
                         // least 25 long before this, or resize would pad it with default entries.
                         many.resize(25);
                         reward->Show(many, FrameText::Get(kRewardTitle));
                         return reward->gameObject();
                       }});
  ScreenRegistry::Add({"UI_RewardItem", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* cell = MakeOn<UI_RewardItem>(canvas, "UI_RewardItem");
                         cell->SetData({102, BigInteger(12345)});
                         return cell->gameObject();
                       }});
  ScreenRegistry::Add({"UI_LeftRewardPanel", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* panel = MakeOn<UI_LeftRewardPanel>(canvas, "UI_LeftRewardPanel");
                         // The last drops of a run: three lines, the older ones already smaller.
                         const std::vector<InventoryItemInfo> drops = SampleRewards();
                         // With seven rewards, i runs from 4 to 6, so items 301, 113 and 117 are
                         // added in that order and 117 is the newest line. The sample list needs
                         // at least three entries, because the subtraction is unsigned and would
                         // wrap below zero.
                         for (size_t i = drops.size() - 3; i < drops.size(); ++i)
                           panel->SetNewReward(drops[i]);
                         // Caught once every line has settled, not while they pop in.
                         for (UI_LeftRewardItem* line : panel->items)
                           engine::TweenManager::Kill(line->gameObject(), true);
                         return panel->gameObject();
                       }});
  ScreenRegistry::Add({"UI_LeftRewardItem", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* line = MakeOn<UI_LeftRewardItem>(canvas, "UI_LeftRewardItem");
                         line->Set({102, BigInteger(12345)});
                         // Caught once it has popped in, at its full size.
                         engine::TweenManager::Kill(line->gameObject());
                         // A tween stopped midway can leave the line at any size, so the full
                         // scale is set by hand, and only after the kill, when no tween can write
                         // over it.
                         line->rt->SetLocalScale({1, 1, 1});
                         return line->gameObject();
                       }});
}

void RegisterScrollView() {
  ScreenRegistry::Add(
      {"ScrollViewForPool", Kind::Widget,
       [](engine::GameObject* canvas) {
         // Builds 40 card tiles in five columns and gives them to the view before asking it to lay
         // them out.
         auto* view = MakeOn<ScrollViewForPool>(canvas, "ScrollViewForPool");
         // The tiles live as long as the view; the sample keeps them with it.
         static std::vector<std::unique_ptr<SampleTile>> tiles;
         // The list is static and starts over on each run, so it holds the tiles of the latest
         // view alone.
         tiles.clear();
         view->cards.clear();
         for (int i = 0; i < 40; ++i) {
           // The slot starts out under tempParent; the view takes it from there through rtSlot
           // when it places the tile.
           engine::GameObject* slot =
               engine::GameObject::Create("Slot" + std::to_string(i), view->tempParent->gameObject());
           slot->transform().MakeRect();
           slot->transform().SetSizeDelta({140, 190});
           // Card numbers run from 1 to 40 here; the remainder would bring them back to 1 only
           // from the 46th tile on.
           ScreenBuilder::Make<UI_CardFace>(slot, "Card")->SetCardIdx(1 + i % 45);
           // Column is the remainder by five and row the whole quotient: tile 7 lands at column 2,
           // row 1, and the last one, 39, at column 4, row 7.
           tiles.push_back(std::make_unique<SampleTile>(slot, engine::Vec2{float(i % 5), float(i / 5)}));
           // The view gets a plain pointer while the static list owns the tile. Holding tiles by
           // unique_ptr keeps these addresses valid when the list grows.
           view->cards.push_back(tiles.back().get());
         }
         // Called once the card list is complete, so the view works with all 40 tiles.
         view->SetValue();
         view->SetHeight(7);
         view->ResetPosition();
         return view->gameObject();
       }});
}

}  // namespace

// The groups do not depend on one another; a new sample belongs in the group of its kind or in a
// new one called from here.
void FramePopups::Register() {
  RegisterDialogs();
  RegisterCovers();
  RegisterToasts();
  RegisterRewards();
  RegisterScrollView();
}
