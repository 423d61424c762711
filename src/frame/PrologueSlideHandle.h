#pragma once

#include "engine/Component.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"

class Prologue;

// The slide handle of the prologue's last page: hands its drag and the end
// of the drag to the prologue.
class PrologueSlideHandle : public engine::Component,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
 public:
  Prologue* prologue = nullptr;

  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
};
