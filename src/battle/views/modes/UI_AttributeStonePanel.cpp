/*
 * Creates the element boxes and turns a press on one of them into a battle. EnterStage first asks
 * the player's record for admission, then hides the tab and loads the battle scene, whose canvas
 * is started with the chosen element. Show refreshes the boxes and does nothing while none have
 * been built.
 */
#include "battle/views/modes/UI_AttributeStonePanel.h"

#include <string>

#include "app/SceneLoader.h"
#include "battle/views/modes/UI_AttributeStoneBattleCanvas.h"
#include "battle/views/modes/UI_AttributeStoneBox.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "frame/PopupManager.h"
#include "player/AttributeStoneProgress.h"
#include "player/UserInfoManager.h"
#include "ui/ScreenBuilder.h"

void UI_AttributeStonePanel::Build(ScreenBuilder& ui) {
  ui.Root().Fill().Size(1100, 420);
  ui.Object("Boxes").At(UiAlign::Center).Size(1100, 420).Children([&] {
        for (E_Attribute element : {E_Attribute::red, E_Attribute::blue, E_Attribute::green}) {
          // The box is placed before it joins the list, so the list size is its index: 0, 1 and 2
          // give x offsets of -370, 0 and 370.
          auto* box =
              ui.Widget<UI_AttributeStoneBox>("Box" + std::to_string(static_cast<int>(element)))
                  .At(UiAlign::Center, 370.0f * (static_cast<float>(boxes.size()) - 1), 0)
                  .Size(340, 400)
                          .object()->GetComponent<UI_AttributeStoneBox>();
          box->type = element;
          box->panel = this;
          boxes.push_back(box);
        }
  });
}

void UI_AttributeStonePanel::Show() {
  for (UI_AttributeStoneBox* box : boxes) box->Set();
}

void UI_AttributeStonePanel::EnterStage(E_Attribute stageType) {
  UserInfo::User* user = UserInfoManager::user();
  if (!user) return;
  // Enter returns 0 to admit the player; any other value is the text id of the refusal to show.
  if (int refusal = AttributeStoneProgress::Enter(*user)) {
    if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(refusal);
    return;
  }
  SceneLoader* loader = SceneLoader::Instance();
  if (!loader) {
    engine::Log::Error("EnterStage: no scene loader to load the battle");
    return;
  }
  gameObject()->SetActive(false);
  // The callback captures only the element, by value, so it does not rely on this panel still
  // existing once the new scene is in.
  loader->LoadScene(SceneName::AttributeStoneBattle_v1, 1, [stageType] {
    if (auto* canvas = engine::FindObjectOfType<UI_AttributeStoneBattleCanvas>())
      canvas->StartBattle(stageType);
  });
}
