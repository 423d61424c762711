/*
 * Only stretches the root; it adds no widgets of its own.
 */
#include "frame/Navigation_RightCanvas.h"

#include "ui/ScreenBuilder.h"

void Navigation_RightCanvas::Build(ScreenBuilder& ui) {
  ui.Root().Fill();
}
