#pragma once

class Popup_InventoryQuestion;
namespace engine {
class GameObject;
}

// Registers the draw, equipment and treasure screens: their entries in the
// screen registry, and how the popup manager and the top bar open them in
// the stage scene (each made once on a canvas of the scene, then reused).
class GachaScreens {
 public:
  static void Register();
  // The popup manager's and the top bar's openers; again after an engine reset.
  static void InstallOpeners();
  // The canvas of the growth screens in the active scene, made when missing.
  static engine::GameObject* Canvas();
  // The price question of the stage scene, made on first use.
  static Popup_InventoryQuestion* InventoryQuestion();
  // The equipment screen on its weapon or horse side.
  static void OpenEquipment(bool isWeapon);
  // The equipment screen's new-item marks, when it is open.
  static void RefreshEquipmentMarks();
};
