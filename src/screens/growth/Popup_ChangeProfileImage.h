#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/ModalScreen.h"
#include "screens/meta/IProfileImagePicker.h"

class ScreenBuilder;
class UI_ProfileImageBox;
namespace engine {
class GameObject;
class Image;
class Sprite;
class Transform;
}  // namespace engine

// The portrait picker of the profile: one cell per leader (open from its
// grade of tier) and per hero card (open once owned); the chosen face is
// shown in the profile and on the top bar. The cells show their own lock and
// mark; the picker tells them which is chosen.
class Popup_ChangeProfileImage : public ModalScreen, public IProfileImagePicker {
 public:
  static constexpr int kChangedText = 90025;

  std::vector<UI_ProfileImageBox*> items;
  std::string nowSelectedPath;
  engine::Transform* scroll = nullptr;
  engine::GameObject* okBtn = nullptr;
  engine::GameObject* closeBtn = nullptr;
  std::function<void()> onChanged;  // the profile refreshes its portrait

  // The face sprite of a portrait path, or the interface's silhouette.
  static std::shared_ptr<const engine::Sprite> Face(const std::string& path);

  void Build(ScreenBuilder& ui);
  void Show();
  void OnClickItem(const std::string& path) override;
  void OnClickOkBtn();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }

 private:
  void MakeCells();
  void Refresh();
};
