/*
 * Builds a small quit dialog whose gold button asks the device to quit and whose grey button only
 * hides it.
 */
#include "frame/Popup_Exit.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "frame/FrameText.h"
#include "ui/ScreenBuilder.h"

void Popup_Exit::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(640, 360).Title(FrameText::Get(90020))
      .Children([&] {
        ui.Label("Description", FrameText::Get(90021)).Fill(40, 84, 40, 130);
        ui.Button("OkBtn", FrameText::Get(90040), ButtonStyle::Gold)
            .At(UiAlign::Bottom, -150, 30).Size(260, 84).OnClick([this] { Ok(); });
        ui.Button("CloseBtn", FrameText::Get(90041), ButtonStyle::Grey)
            .At(UiAlign::Bottom, 150, 30).Size(260, 84).OnClick([this] { Close(); });
      });
}

void Popup_Exit::Show() {
  OpenModal({.backKey = false});
  // The preferences are written as the dialog appears, whichever button is then pressed; Ok itself
  // saves nothing.
  engine::Preferences::Save();
}

void Popup_Exit::Ok() {
  engine::Device::RequestQuit();
}

// No close action was given to OpenModal, so closing has nothing of a caller's to run.
void Popup_Exit::Close() {
  CloseModal(false);
}
