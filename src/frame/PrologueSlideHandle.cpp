/*
 * Passes drag events from the handle to its prologue, dropping them while none is set.
 */
#include "frame/PrologueSlideHandle.h"

#include "frame/Prologue.h"

void PrologueSlideHandle::OnDrag(engine::PointerEventData& eventData) {
  if (prologue) prologue->OnDrag(eventData);
}

void PrologueSlideHandle::OnEndDrag(engine::PointerEventData& eventData) {
  if (prologue) prologue->OnEndDrag(eventData);
}
