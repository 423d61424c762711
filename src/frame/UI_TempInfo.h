#pragma once

#include <functional>

#include "frame/ModalScreen.h"
#include "engine/Object.h"

class ScreenBuilder;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The help overlay the question-mark buttons of five screens open: a title
// and one of five fixed help pages. It sits on the back-key stack while open
// and runs the close action the opening screen gave it, once.
class UI_TempInfo : public ModalScreen {
 public:
  using Action = std::function<void()>;
  static constexpr int kHeroTitle = 10109;
  static constexpr int kTrainingTitle = 40001;
  static constexpr int kEquipmentTitle = 5;
  static constexpr int kCollectionTitle = 9;
  static constexpr int kRaidTitle = 82;

  static UI_TempInfo* Instance() { return instance_.get(); }
  // The overlay, hidden, on a canvas of its own under the parent.
  static UI_TempInfo* Create(engine::GameObject* parent, int sortingOrder);

  engine::Text* textTitle = nullptr;
  engine::GameObject* goHero = nullptr;
  engine::GameObject* goTraining = nullptr;
  engine::GameObject* goEquipment = nullptr;
  engine::GameObject* goRaid = nullptr;
  engine::GameObject* goCollection = nullptr;
  Action onClose;

  // The training screen's glow comes back on through this, installed by the
  // training screen.
  static inline Action restoreTrainingGlow;

  void Build(ScreenBuilder& ui);
  void ShowHero();
  void ShowTraining();
  void ShowEquipment(Action oc);
  void ShowCollection();
  void ShowRaid();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowPage(engine::GameObject* page, int titleIdx, Action close);

  // A handle: the overlay may be destroyed without ever having woken.
  static inline engine::Handle<UI_TempInfo> instance_;
};
