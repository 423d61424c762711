/*
 * Keeps a button's picture, face position and colours in step with its control. LateUpdate decides
 * whether a look is needed, Refresh reads the control, and ShowPressed and ShowGrey act only on a
 * change, which their relative moves and colour changes rely on.
 */
#include "ui/ButtonLook.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/Palette.h"
#include "ui/UiSprites.h"

void ButtonLook::Refresh() {
  engine::Selectable* control = control_.get();
  // Looked up again when the cached handle is empty or its control sits on another object.
  if (!control || control->gameObject() != gameObject()) {
    control = gameObject()->GetComponent<engine::Selectable>();
    control_ = control;
  }
  if (!control) return;
  ShowPressed(control->isPressed());
  ShowGrey(!control->IsInteractable());
  seen_ = true;
  lookChanges_ = control->lookChanges();
}

void ButtonLook::LateUpdate() {
  const engine::Selectable* control = control_.get();
  // Skips the frame if the shown state is current. A held pointer is checked each frame, and
  // OnEnable clears seen_ to force a fresh look.
  if (seen_ && control && !control->isPointerDown() && control->lookChanges() == lookChanges_)
    return;
  Refresh();
}

void ButtonLook::ShowPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  if (auto* body = gameObject()->GetComponent<engine::Image>())
    body->SetSprite(UiSprites::Get(pressed ? pressedSprite_ : normalSprite_));
  // The move is relative: pressing adds the negative depth and releasing the positive one, so the
  // face returns to its place. Applying either twice in a row would leave it shifted.
  float dy = pressed ? -Palette::kPressDepth : Palette::kPressDepth;
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    engine::Transform& face = gameObject()->GetChild(i)->transform();
    face.SetAnchoredPosition(face.anchoredPosition() + engine::Vec2{0, dy});
  }
}

void ButtonLook::ShowGrey(bool grey) {
  if (grey == grey_) return;
  grey_ = grey;
  auto material = grey ? engine::Material::Grey() : engine::Material::Default();
  if (!grey) {
    // Colours set by other code meanwhile are left as they are.
    for (const Dimmed& dimmed : dimmed_)
      if (engine::Graphic* graphic = dimmed.graphic.get())
        if (graphic->color() == dimmed.dim) graphic->SetColor(dimmed.original);
    dimmed_.clear();
  }
  for (engine::Graphic* graphic : gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
    graphic->SetMaterial(material);
    if (!grey) continue;
    // Greyed and a little dimmed, so a light button does not read as lit.
    engine::Color c = graphic->color();
    // Alpha is kept: (1, 0.5, 0) becomes (0.7, 0.35, 0). Both colours are stored, so restoring
    // needs no division and can tell whether the colour was changed since.
    engine::Color dim{c.r * kDisabledDim, c.g * kDisabledDim, c.b * kDisabledDim, c.a};
    graphic->SetColor(dim);
    dimmed_.push_back({graphic, c, dim});
  }
}
