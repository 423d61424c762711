#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/EscAction.h"
#include "frame/ModalScreen.h"
#include "engine/Routine.h"
#include "player/E_Gacha.h"
#include "player/GachaRules.h"
#include "screens/growth/GachaReveal.h"

class Popup_GachaInfomation;
class ScreenBuilder;
class UI_GachaItem;
class UI_GachaRewardItem;
namespace engine {
class GameObject;
class GridLayoutGroup;
class Image;
class Text;
}  // namespace engine

// The draw screen. Its draw panel shows a panel per kind (cards, weapons,
// horses, treasures and books) with the kind's gacha level and its three
// batch prices; a paid batch is granted at once, then revealed on the
// result panel after a white flash, tile by tile, with buttons to draw the
// same kind again. The rules are GachaRules'; the screen only shows and asks.
class Popup_Gacha : public ModalScreen {
 public:
  static constexpr int kTileCount = 55;
  static constexpr float kRequestGap = 2.0f;  // game seconds between accepted requests

  static Popup_Gacha* Instance() { return instance_; }

  engine::GameObject* gachaPanel = nullptr;
  engine::GameObject* resultPanel = nullptr;
  bool isResultPanel = false;
  std::array<UI_GachaItem*, 4> items{};
  std::vector<UI_GachaRewardItem*> rewards;
  engine::GridLayoutGroup* tilesGrid = nullptr;
  std::array<engine::Text*, 3> textRegachaPrices{};
  std::array<engine::GameObject*, 3> btnRegachas{};
  engine::GameObject* btnConfirm = nullptr;
  engine::GameObject* btnClose = nullptr;
  engine::Image* imgWhite = nullptr;
  std::vector<engine::GameObject*> activeAfterGacha;
  GachaReveal::Speeds speeds;
  std::array<engine::GameObject*, 4> gachaBtns{};
  Popup_GachaInfomation* gachaInfoPopup = nullptr;
  E_Gacha nowGachaType = E_Gacha::card;
  float lastGachaTime = -1000;
  engine::RoutineHandle nowSpawnRoutine;
  // The batch being revealed (already granted).
  GachaRules::Draw lastDraw;
  bool isRevealing = false;

  void Build(ScreenBuilder& ui);

  void Show(bool isReShow);
  static int GetPrice(E_Gacha type, int order) { return GachaRules::GetPrice(type, order); }
  void OnClickGachaBtn(E_Gacha type, int order, bool isRe);
  void OnClickReGachaBtn(int order);
  void OnClickInfoBtn(int gachaType);
  void OnClickConfirmBtn();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
  // The popup manager's opening.
  void OpenByValue() override { Show(false); }
  void RefreshGachaItem(E_Gacha type);
  // Sizes the result grid for a batch of `count` tiles: one cell size for
  // every tile, the rows centred in the panel.
  void LayTiles(size_t count);
  // The world chat's line for a top-grade draw, its names as written (chat lines show as plain text).
  static std::string AnnouncementText(int textId, const std::string& playerName,
                                      const std::string& itemName);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  EscAction ConfirmAction();
  void SetStartGacha();
  void SetAfterGacha();
  void Announce(const GachaRules::Draw& draw);
  engine::Routine IESpawnRoutine(bool isRe);

  static inline Popup_Gacha* instance_ = nullptr;
};
