#include "screens/growth/CardScreenText.h"

#include <algorithm>
#include <cstdio>

#include "app/IllustManager.h"
#include "app/SoundManager.h"
#include "data/E_Grade.h"
#include "data/TableDataManager.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "player/E_Attribute.h"
#include "player/UserInfoManager.h"
#include "ui/StyleManager.h"
#include "ui/UiSprites.h"

std::string CardScreenText::Get(int textIdx) {
  return FrameText::Get(textIdx);
}

std::string CardScreenText::Get(int textIdx, const std::vector<std::string>& values) {
  return FrameText::Get(textIdx, values);
}

void CardScreenText::Toast(int textIdx) {
  if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(textIdx);
}

std::string CardScreenText::Hex6(engine::Color color) {
  // Clamps first, then adds a half so that the cast rounds to nearest: 0.5 becomes 128, written
  // "80", and 1.7 becomes 255, written "ff".
  auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  // Six digits and the closing zero need seven bytes. Alpha is not written.
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b));
  return buf;
}

std::string CardScreenText::GradeHex(int grade) {
  if (!StyleManager::Exists()) return "ffffff";
  return Hex6(StyleManager::Instance()->GetColorByGrade(static_cast<E_Grade>(grade)));
}

std::string CardScreenText::AttributeHex(int attribute, bool isOff) {
  if (!StyleManager::Exists()) return "ffffff";
  return Hex6(StyleManager::Instance()->GetColorByAttributeForName(
      static_cast<E_Attribute>(attribute), isOff));
}

std::string CardScreenText::GradeName(int grade) {
  if (!TableDataManager::Exists()) return "";
  return TableDataManager::Instance()->GetGradeString(static_cast<E_Grade>(grade));
}

void CardScreenText::Tap() {
  SoundManager::Sfx(E_Sound::Effect_Tap);
}

std::shared_ptr<const engine::Sprite> CardScreenText::SkillIcon(const std::string& name) {
  std::shared_ptr<const engine::Sprite> icon;
  if (IllustManager* illust = IllustManager::Instance()) icon = illust->GetSkillIconSprite(name);
  return icon ? icon : UiSprites::Get("icon_burst");
}

UserInfo* CardScreenText::Record() {
  // Null both when there is no manager and when it holds no record, so callers need one test only.
  return UserInfoManager::Instance() ? UserInfoManager::Instance()->userInfo() : nullptr;
}
