#include "frame/FramePopups.h"

#include "engine/GameObject.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Alert.h"
#include "frame/Popup_Exit.h"
#include "frame/Popup_Loading.h"
#include "frame/Popup_Question.h"
#include "frame/ToastMessage.h"
#include "frame/UI_DataLoading.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"

namespace {

using Kind = ScreenRegistry::Kind;

template <class T>
T* MakeOn(engine::GameObject* canvas, const char* name) {
  return ScreenBuilder::Make<T>(canvas, name);
}

void RegisterDialogs() {
  ScreenRegistry::Add({"Popup_Question", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* question = MakeOn<Popup_Question>(canvas, "Popup_Question");
                         question->Show(90021, nullptr, nullptr, nullptr);
                         return question->gameObject();
                       },
                       {"textTitle", "textDescription", "textLeft", "textRight", "rtLeftBtn",
                        "rtRightBtn", "cancelBtn"}});
  ScreenRegistry::Add({"Popup_Alert", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* alert = MakeOn<Popup_Alert>(canvas, "Popup_Alert");
                         alert->Show(90019, nullptr);
                         return alert->gameObject();
                       },
                       {"textTitle", "textDescription", "textLeft"}});
  ScreenRegistry::Add({"Popup_Exit", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* exit = MakeOn<Popup_Exit>(canvas, "Popup_Exit");
                         exit->gameObject()->SetActive(true);
                         return exit->gameObject();
                       },
                       {}});
}

void RegisterCovers() {
  ScreenRegistry::Add({"Popup_Loading", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* loading = MakeOn<Popup_Loading>(canvas, "Popup_Loading");
                         loading->Show(1.0f);
                         return loading->gameObject();
                       },
                       {"goLoading"}});
  ScreenRegistry::Add({"UI_DataLoading", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* cover = MakeOn<UI_DataLoading>(canvas, "UI_DataLoading");
                         cover->StartGauge();
                         cover->SetGauge(0.6f);
                         return cover->gameObject();
                       },
                       {"dataLoading", "networkLoading", "imgDataLoadingGauge",
                        "textDataLoadingTip", "rtLight", "trChar"}});
}

void RegisterToasts() {
  ScreenRegistry::Add({"ToastMessage", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* toast = MakeOn<ToastMessage>(canvas, "ToastMessage");
                         toast->gameObject()->SetActive(true);
                         toast->ShowToast("골드가 부족합니다", 60);
                         return toast->gameObject();
                       },
                       {"textToast", "rt"}});
  ScreenRegistry::Add({"PopupManager", Kind::Screen,
                       [](engine::GameObject* canvas) {
                         auto* popups = MakeOn<PopupManager>(canvas, "PopupManager");
                         popups->ToastMessage(21);
                         popups->ToastMessage(96501);
                         return popups->gameObject();
                       },
                       {}});
}

}  // namespace

void FramePopups::Register() {
  RegisterDialogs();
  RegisterCovers();
  RegisterToasts();
}
