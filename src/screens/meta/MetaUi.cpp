/*
 * Wraps the string table, the item table, the toasts and the animator for the screens, and formats
 * numbers for their labels. The class holds no state but one animator controller, made on first
 * use and shared.
 */
#include "screens/meta/MetaUi.h"

#include <cmath>
#include <cstdio>

#include "core/ExtensionMethods.h"
#include "data/E_InventoryItem.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"

std::string MetaUi::Text(int textId) {
  return FrameText::Get(textId);
}

std::string MetaUi::Text(int textId, const std::vector<std::string>& values) {
  return FrameText::Get(textId, values);
}

std::string MetaUi::ItemName(int itemIdx) {
  if (!TableDataManager::Exists()) return "";
  return TableDataManager::Instance()->GetInventoryName(static_cast<E_InventoryItem>(itemIdx));
}

void MetaUi::Toast(int textId) {
  if (PopupManager* popups = PopupManager::Instance())
    popups->ToastMessage(textId);
  else
    engine::Log::Error("toast " + std::to_string(textId) + ": no popup manager");
}

std::string MetaUi::Grouped(long long value) {
  return ExtensionMethods::GroupThousands(std::to_string(value));
}

// Whole numbers lose their fraction, so 50.0 gives "50", while 50.5 goes through %.7g and stays
// "50.5". The 1e15 limit keeps the cast within long long; larger values, infinities and NaN go to
// %.7g as well.
std::string MetaUi::FloatText(float value) {
  if (std::trunc(value) == value && std::fabs(value) < 1e15f)
    return std::to_string(static_cast<long long>(value));
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", value);
  return text;
}

void MetaUi::TitleLeft(engine::GameObject* screen) {
  engine::GameObject* title = screen ? screen->FindChild("Window/TitleBar/Title") : nullptr;
  if (auto* text = title ? title->GetComponent<engine::Text>() : nullptr)
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
}

engine::Animator* MetaUi::AddAnimator(engine::GameObject* object) {
  // One controller, built by the first call, serves all animators made here. It declares the
  // parameters the cells set; with Idle as the sole state, no trigger leads to another one.
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* trigger : {"Show", "reward", "afterreward", "notreward"})
      c->parameters.push_back({trigger, engine::AnimatorParameterType::Trigger, 0});
    c->parameters.push_back({"isActive", engine::AnimatorParameterType::Bool, 0});
    c->states = {engine::AnimatorState{"Idle", {}, 1}};
    return c;
  }();
  auto* animator = object->AddComponent<engine::Animator>();
  animator->SetController(controller);
  return animator;
}
