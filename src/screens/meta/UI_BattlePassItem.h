#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Vec2.h"

class ScreenBuilder;
namespace DatabaseStore {
class BattlePassRewardData;
}
namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// One step cell of the battle-pass ladder: the goal, the free reward and the
// premium reward, each with its claimed mark, its dimming, its badge and the
// premium lock. The popup keeps nine of them and moves them along the
// ladder as it scrolls.
class UI_BattlePassItem : public engine::Component {
 public:
  std::shared_ptr<DatabaseStore::BattlePassRewardData> data;
  int col = -1;
  engine::Transform* rt = nullptr;
  engine::Text* textLevel = nullptr;
  engine::Text* textFreeReward = nullptr;
  engine::Text* textPassReward = nullptr;
  engine::Image* imgFreeIcon = nullptr;
  engine::Image* imgPassIcon = nullptr;
  engine::GameObject* goFreeCheck = nullptr;
  engine::GameObject* goFreeLight = nullptr;
  engine::GameObject* goFreeBlack = nullptr;
  engine::GameObject* goFreeAlarm = nullptr;
  engine::GameObject* goPassCheck = nullptr;
  engine::GameObject* goPassBlack = nullptr;
  engine::GameObject* goPassLock = nullptr;
  engine::GameObject* goPassAlarm = nullptr;
  engine::GameObject* goLineOn = nullptr;
  engine::GameObject* goCheckOn = nullptr;

  void Build(ScreenBuilder& ui);
  void Set(int idx);
  void SetForUI(int column, engine::Vec2 pos);
  void OnClickFree();
  void OnClickPass();
};
