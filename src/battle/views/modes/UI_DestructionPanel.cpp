/*
 * Creates one box per destruction kind and starts the battle for the stage chosen in one of them.
 * Show opens each box on the stage last played. EnterStage lets the player's record accept or
 * refuse the entry, then hides the tab, loads the battle scene and hands kind and stage to the
 * canvas found there.
 */
#include "battle/views/modes/UI_DestructionPanel.h"

#include <algorithm>
#include <string>

#include "app/SceneLoader.h"
#include "battle/views/modes/UI_DestructionBattleCanvas.h"
#include "battle/views/modes/UI_DestructionBox.h"
#include "core/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "frame/PopupManager.h"
#include "player/DestructionProgress.h"
#include "player/DestructionStages.h"
#include "player/UserInfoManager.h"
#include "ui/ScreenBuilder.h"

void UI_DestructionPanel::Build(ScreenBuilder& ui) {
  ui.Root().Fill().Size(1100, 440);
  ui.Object("Boxes").At(UiAlign::Center).Size(1100, 440).Children([&] {
        for (E_Destruction kind :
             {E_Destruction::gold, E_Destruction::exp, E_Destruction::stone}) {
          // The list size before the push serves as the box's index, giving x offsets of -370, 0
          // and 370 from left to right.
          auto* box = ui.Widget<UI_DestructionBox>("Box" + std::to_string(static_cast<int>(kind)))
                          .At(UiAlign::Center, 370.0f * (static_cast<float>(boxes.size()) - 1), 0)
                          .Size(340, 440)
                          .object()->GetComponent<UI_DestructionBox>();
          box->type = kind;
          box->panel = this;
          boxes.push_back(box);
        }
  });
}

void UI_DestructionPanel::Show() {
  UserInfo::User* user = UserInfoManager::user();
  if (!user) return;
  for (UI_DestructionBox* box : boxes) {
    const int rows = DestructionStages::RowCount(box->type);
    const int last = DestructionProgress::Info(*user, box->type).lastPlayStage;
    // Keeps the stored stage within the table: 0 becomes 1, and 40 in a table of 30 rows becomes
    // 30. An empty table still gives 1, as the inner max keeps the bounds in order.
    box->Set(std::clamp(last, 1, std::max(1, rows)));
  }
}

void UI_DestructionPanel::EnterStage(E_Destruction stageType, int stageNum) {
  UserInfo::User* user = UserInfoManager::user();
  if (!user) return;
  // A nonzero result is the text id of the refusal; it is shown and the tab stays open.
  if (int refusal = DestructionProgress::Enter(*user, stageType, stageNum, DateTime::UtcNow())) {
    if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(refusal);
    return;
  }
  SceneLoader* loader = SceneLoader::Instance();
  if (!loader) {
    engine::Log::Error("EnterStage: no scene loader to load the battle");
    return;
  }
  gameObject()->SetActive(false);
  // Kind and stage are copied into the callback, so it needs nothing from this panel when the
  // scene has loaded.
  loader->LoadScene(SceneName::DestructionBattle_v1, 1, [stageType, stageNum] {
    if (auto* canvas = engine::FindObjectOfType<UI_DestructionBattleCanvas>())
      canvas->StartDestruction(stageType, stageNum);
  });
}
