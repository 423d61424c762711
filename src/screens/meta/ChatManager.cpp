/*
 * Runs a small chat client inside a component and prints its events as lines of text. Start
 * creates the client with this object as its listener, Update services it each frame, and the
 * On... callbacks append to the output through AddLine. Sending goes the other way, from the input
 * field's end of editing to Publish on the same channel.
 */
#include "screens/meta/ChatManager.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "core/OutsideJson.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "screens/meta/MetaUi.h"
#include "services/FirebaseManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

void ChatManager::Build(ScreenBuilder& ui) {
  ui.Panel("Window").At(UiAlign::Center).Size(900, 600).Title(MetaUi::Text(125098)).Children([&] {
    ui.Label("Output", "", Palette::kSmallSize).Fill(20, 70, 20, 110).Plain()
        .Align(engine::TextAnchor::UpperLeft).Bind("textOutput", textOutput);
    ui.InputField("Input", MetaUi::Text(125039)).At(UiAlign::Bottom, 0, 22).Size(860, 70)
        .Bind("inputField", inputField);
  });
  // The callback captures this component and goes through OnEndEdit, which decides whether the
  // text can be sent.
  inputField->onEndEdit.AddListener([this](const std::string& text) { OnEndEdit(text); });
}

void ChatManager::Start() {
  // USER may be unset, and building a std::string from a null pointer is undefined, so the name
  // falls back to empty.
  const char* user = std::getenv("USER");
  userName = user ? user : "";
  AddLine(MetaUi::Text(125041));
  FirebaseManager* firebase = FirebaseManager::Exists() ? FirebaseManager::Instance() : nullptr;
  // Without a started back end chatClient stays null, which is why Update, OnDestroy and OnEndEdit
  // test it.
  if (!firebase || !firebase->app) {
    engine::Log::Warning("Chat test: the back end is not started");
    return;
  }
  chatClient =
      std::make_unique<ChatClient>(firebase->app->sharedTransport(), firebase->app->token(), *this);
  // Connect comes after the member is assigned because OnConnected subscribes through chatClient.
  chatClient->Connect(userName);
}

void ChatManager::Update() {
  if (chatClient) chatClient->Service();
}

void ChatManager::OnDestroy() {
  if (chatClient) chatClient->Disconnect();
  chatClient.reset();
}

void ChatManager::AddLine(const std::string& line) {
  if (textOutput) textOutput->SetText(textOutput->text() + line + "\n");
}

void ChatManager::OnConnected() {
  AddLine(MetaUi::Text(125042));
  chatClient->Subscribe(kChannel);
  // The back end's channel opens with its history; there is no separate
  // "subscribed" answer, so entering is written when asked.
  AddLine(MetaUi::Text(125043, {kChannel}));
}

void ChatManager::OnDisconnected() {
  AddLine(MetaUi::Text(125044));
}

void ChatManager::OnGetMessages(const std::string&, const std::vector<std::string>& messages) {
  for (const std::string& text : messages) {
    nlohmann::json message = OutsideJson::Parse(text);
    // value() throws on JSON that is not an object, so such messages are skipped and the rest of
    // the batch still prints.
    if (!message.is_object()) continue;
    // The sender is the one the back end authenticated.
    std::string sender = message.value("uid", std::string());
    std::string msg = message.value("msg", std::string());
    // Only the first message this component receives is also written to the log.
    if (!loggedFirst_) {
      loggedFirst_ = true;
      engine::Log::Error(sender + " : " + msg);
    }
    AddLine(sender + " : " + msg);
  }
}

void ChatManager::OnEndEdit(const std::string& text) {
  // Returning here leaves the typed text in the field, so it is not lost while the client cannot
  // chat.
  if (!chatClient || !chatClient->CanChat()) return;
  // Building the JSON with the library escapes quotes and line breaks in the typed text.
  chatClient->Publish(kChannel, nlohmann::json{{"msg", text}}.dump());
  inputField->SetText("");
}
