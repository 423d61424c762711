/*
 * Passes requests from the services on to the managers and chat boxes of the frame. Each target is
 * looked up at the moment of the call, so it may come and go between calls. When it is absent,
 * toasts go to the log, chat lines are reported as missing their box, questions answer false and
 * the rest does nothing.
 */
#include "frame/FrameServiceScreens.h"

#include "app/SoundManager.h"
#include "app/SystemManager.h"
#include "engine/Log.h"
#include "frame/IChatPanel.h"
#include "frame/Navigation_LeftCanvas.h"
#include "frame/Navigations.h"
#include "frame/UI_ChatSmallBox.h"
#include "frame/PopupManager.h"
#include "frame/UI_DataLoading.h"
#include "player/MissingNeighbour.h"

FrameServiceScreens& FrameServiceScreens::Get() {
  static FrameServiceScreens screens;
  return screens;
}

void FrameServiceScreens::ToastMessage(const std::string& text) {
  if (PopupManager* popups = PopupManager::Instance())
    popups->ToastMessage(text);
  else
    engine::Log::Info("Toast: " + text);
}

void FrameServiceScreens::HideLoadingCover() {
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->Hide();
}

void FrameServiceScreens::StopBgm() {
  if (SoundManager* sound = SoundManager::Instance()) sound->StopBgm();
}

void FrameServiceScreens::PlayMainBgm() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(E_Sound::BGM_Main_1);
}

void FrameServiceScreens::SetChatSmallBox(const ChatData& chat) {
  Navigation_LeftCanvas* left = Navigations::left();
  // The bar can be there without its ticker, so both are tested; either one missing leads to the
  // report.
  if (left && left->chatSmallBox)
    left->chatSmallBox->SetMessage(chat);
  else
    MissingNeighbour::Report("UI_ChatSmallBox");
}

bool FrameServiceScreens::IsChatBigBoxActive() {
  const IChatPanel* panel = Navigation_LeftCanvas::chatPanel();
  return panel && panel->IsActive();
}

void FrameServiceScreens::SetChatBigBox(const ChatData& chat) {
  if (IChatPanel* panel = Navigation_LeftCanvas::chatPanel())
    panel->SetMessage(chat);
  else
    MissingNeighbour::Report("UI_ChatBigBox");
}

bool FrameServiceScreens::IsLeftNaviOn() {
  // Exists is asked first, so Instance is called only when there is a manager; without one the bar
  // counts as off.
  SystemManager* system = SystemManager::Exists() ? SystemManager::Instance() : nullptr;
  return system && system->isLeftNaviOn;
}
