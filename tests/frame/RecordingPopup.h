#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frame/E_Popup.h"
#include "frame/ModalScreen.h"
#include "frame/PopupManager.h"

namespace test {

// A popup the manager's callers can be tested against: registered by a
// value, made on its first opening (in whatever scene is loaded then), it
// notes each opening and close the manager asks of it. N keeps the types of
// two values apart.
template <int N>
class RecordingPopup : public ModalScreen {
 public:
  static inline std::vector<std::string> calls;
  static inline std::string name;

  static void Register(E_Popup popup, const std::string& label) {
    calls.clear();
    name = label;
    PopupManager::Register<RecordingPopup>(popup, [] {
      std::vector<RecordingPopup*> live = engine::FindObjectsOfType<RecordingPopup>(true);
      if (!live.empty()) return live.front();
      engine::GameObject* object = engine::GameObject::Create("Recording " + name);
      object->SetActive(false);
      return object->AddComponent<RecordingPopup>();
    });
  }
  static int Count(const std::string& call) {
    int n = 0;
    for (const std::string& each : calls) n += each == call;
    return n;
  }

  void OpenByValue() override {
    calls.push_back(name);
    OpenModal();
  }
  void OnBackKey() override {
    calls.push_back("close " + name);
    CloseModal(false);
  }
};

}  // namespace test
