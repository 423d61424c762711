/*
 * Swaps the material of the graphics under an object between grey and default, replacing whatever
 * material each had; null is ignored.
 */
#include "screens/growth/GrowthLook.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

void GrowthLook::SetGrey(engine::GameObject* object, bool grey) {
  if (!object) return;
  for (auto* graphic : object->GetComponentsInChildren<engine::Graphic>(true))
    graphic->SetMaterial(grey ? engine::Material::Grey() : engine::Material::Default());
}
