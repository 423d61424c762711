/*
 * Paces the display of drawn rewards with routines that wait between steps. IEFlash fades a white
 * image, and IERevealItems switches the tiles on in turn, with Fill setting the content and
 * PauseAfter the wait.
 */
#include "screens/growth/GachaReveal.h"

#include "data/E_InventoryItem.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "screens/growth/UI_GachaRewardItem.h"

namespace {

void SetWhite(engine::Image* image, float alpha) {
  image->SetColor({1, 1, 1, alpha});
}

}  // namespace

float GachaReveal::PauseAfter(const Speeds& speeds, const Item& item, int batchSize) {
  // A batch of 49 uses index 1 and one of 50 index 0: by default an ultraRare item waits 0.8 s in
  // a draw of 11 but 0.3 s in a draw of 50.
  int k = batchSize < 50 ? 1 : 0;
  bool legend = item.grade == E_Grade::superSpecialRare || item.grade == E_Grade::ultraRare;
  return legend ? speeds.legend[k] : speeds.normal[k];
}

engine::Routine GachaReveal::IEFlash(engine::Image* imgWhite, bool isRe, bool isCard) {
  imgWhite->gameObject()->SetActive(true);
  if (isRe) {
    SetWhite(imgWhite, 1);
    engine::Tweens::Float(1, 0, 0.15f, [imgWhite](float a) { SetWhite(imgWhite, a); });
    co_await engine::WaitForSeconds{0.15f};
    imgWhite->gameObject()->SetActive(false);
    co_return;
  }
  co_await engine::WaitForSeconds{1.0f};
  SetWhite(imgWhite, 0);
  float in = isCard ? 0.2f : 0.3f;
  engine::Tweens::Float(0, 1, in, [imgWhite](float a) { SetWhite(imgWhite, a); });
  // Counted from the start of the fade-in: a card fades in for 0.2 s, so full white holds for
  // about 0.3 s.
  co_await engine::WaitForSeconds{isCard ? 0.5f : 1.0f};
  // The routine ends as this fade begins, so the tween itself must switch the image off.
  engine::Tweens::Float(1, 0, 0.15f, [imgWhite](float a) {
    SetWhite(imgWhite, a);
    if (a <= 0) imgWhite->gameObject()->SetActive(false);
  });
}

void GachaReveal::Fill(UI_GachaRewardItem& tile, const Item& item) {
  if (item.isCard)
    tile.SetCard(item.idx, E_Grade::none);
  else
    tile.SetItem(static_cast<E_InventoryItem>(item.idx), item.isNew);
}

// The lists are taken by value so that they stay alive while the routine is suspended. The last
// tile's pause also passes before onDone.
engine::Routine GachaReveal::IERevealItems(std::vector<UI_GachaRewardItem*> tiles,
                                           std::vector<Item> items, Speeds speeds,
                                           std::function<void()> playSound,
                                           std::function<void()> onDone) {
  int batch = static_cast<int>(items.size());
  for (size_t i = 0; i < items.size() && i < tiles.size(); ++i) {
    if (playSound) playSound();
    tiles[i]->gameObject()->SetActive(true);
    Fill(*tiles[i], items[i]);
    co_await engine::WaitForSeconds{PauseAfter(speeds, items[i], batch)};
  }
  if (onDone) onDone();
}
