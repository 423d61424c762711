#pragma once

#include <array>
#include <functional>
#include <vector>

#include "data/E_Grade.h"
#include "engine/Routine.h"

class UI_GachaRewardItem;
namespace engine {
class Image;
}

// The reveal of a draw, shared by the gacha and the card compound: the
// white flash, then the tiles shown one by one, each filled and followed by
// a pause that is longer for grade 4 and 5 items and shorter in big batches.
// It only shows; what it shows was granted before it starts.
class GachaReveal {
 public:
  // One revealed item: a card id or an item id, its new mark and its grade.
  struct Item {
    int idx = 0;
    bool isCard = false;
    bool isNew = false;
    E_Grade grade = E_Grade::none;
  };
  // Pauses after each item: index 0 for batches of 50 or more, 1 otherwise.
  struct Speeds {
    std::array<float, 2> normal = {0.05f, 0.25f};
    std::array<float, 2> legend = {0.3f, 0.8f};
  };

  static float PauseAfter(const Speeds& speeds, const Item& item, int batchSize);

  // The flash before the tiles: a quick fade-out when drawing again, else a
  // wait, a fade-in (shorter for cards) and a fade-out that goes on while
  // the tiles start.
  static engine::Routine IEFlash(engine::Image* imgWhite, bool isRe, bool isCard);
  // Shows tile i for item i, each after the pause of the one before; playSound
  // runs at each tile. onDone runs at the end.
  static engine::Routine IERevealItems(std::vector<UI_GachaRewardItem*> tiles,
                                       std::vector<Item> items, Speeds speeds,
                                       std::function<void()> playSound,
                                       std::function<void()> onDone);
  // Fills one tile as the reveal does.
  static void Fill(UI_GachaRewardItem& tile, const Item& item);
};
