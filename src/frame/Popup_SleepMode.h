#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/InventoryItemInfo.h"
#include "frame/ModalScreen.h"
#include "engine/Routine.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"

class ScreenBuilder;
class UI_RewardItem;
namespace engine {
class Canvas;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// The battery-saving sleep overlay: a dark screen over the running battle
// with the stage being fought, the time asleep and the battery, woken by
// sliding its knob to the right end of its track.
class Popup_SleepMode : public ModalScreen,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  static constexpr float kKnobLeft = -585;
  static constexpr float kKnobRight = 585;
  static constexpr float kKnobY = 1.41f;
  static constexpr float fullWidth = 57.61f;
  static constexpr float kGaugeHeight = 25.14f;
  static constexpr int kItemCells = 6;

  engine::Transform* rtBtn = nullptr;
  engine::Text* textTime = nullptr;
  engine::Text* textStageName = nullptr;
  engine::Text* textBattery = nullptr;
  engine::GameObject* imgBatteryCharing = nullptr;
  engine::Image* imgGauge = nullptr;
  std::vector<UI_RewardItem*> items;
  std::vector<InventoryItemInfo> nowSet;
  float startTime = 0;
  engine::RoutineHandle timeRoutine;

  void Build(ScreenBuilder& ui);
  void Show();
  void Close();
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void AddItem(const InventoryItemInfo& info);
  void RefreshItems();
  // "1-3 Chapter name Subtitle" of the stage last played.
  static std::string StageText();
  // The time asleep: minutes and seconds below an hour, then hours and minutes.
  static std::string ElapsedText(double seconds);
  // One step of the time routine: the time asleep and the battery.
  void RefreshStatus();

 private:
  engine::Routine IEElapsed();
  bool draggingKnob_ = false;
};
