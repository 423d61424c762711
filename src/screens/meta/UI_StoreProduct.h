#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"

class ScreenBuilder;
class UI_StoreProductContent;
namespace DatabaseStore {
class StoreData;
}
namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

// One product cell of the store, bound to one store row by its key: the
// product's name and contents, its price on the buy button while it can be
// bought (a sold-out mark otherwise) and the purchases left in its period.
class UI_StoreProduct : public engine::Component {
 public:
  static constexpr int kContentLines = 3;

  int idx = 0;
  std::shared_ptr<DatabaseStore::StoreData> data;
  std::vector<engine::GameObject*> goOns;
  std::vector<engine::GameObject*> goOffs;
  engine::Text* textTitle = nullptr;
  engine::Text* textPrice = nullptr;
  engine::Text* textLimitDescription = nullptr;
  std::vector<UI_StoreProductContent*> contents;
  engine::Animator* ani = nullptr;

  void Build(ScreenBuilder& ui);
  // Binds the cell to a store row and lays out its content lines.
  void Set(int productIdx);
  void Refresh();
  void OnClickBtn();

 protected:
  void OnEnable() override;

 private:
  engine::GameObject* priceIcon_ = nullptr;
};
