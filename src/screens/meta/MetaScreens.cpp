/*
 * Connects the settings, mail, chat and ranking screens to the rest of the program in two ways.
 * Register adds named factories to the screen registry, each building a screen on the canvas it is
 * given, mostly filled with sample data. InstallHooks and the Open functions serve the running
 * game instead: they go through FindOrMake, which reuses an existing object and builds one only
 * when none is found. The two paths differ in how a screen is filled, so a change to one does not
 * carry over to the other.
 */
#include "screens/meta/MetaScreens.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frame/IChatPanel.h"
#include "frame/Navigation_LeftCanvas.h"
#include "frame/PopupManager.h"
#include "player/UserInfoManager.h"
#include "screens/meta/MetaSamples.h"
#include "screens/meta/Popup_MailBox.h"
#include "screens/meta/Popup_Ranking.h"
#include "screens/meta/Popup_RankingUserDetail.h"
#include "screens/meta/Popup_Setting.h"
#include "screens/meta/UI_ChatBigBox.h"
#include "screens/meta/ChatManager.h"
#include "screens/meta/ChatOneLine.h"
#include "screens/meta/UI_ChatItem.h"
#include "screens/meta/UI_MailBox.h"
#include "screens/meta/UI_ProfileImageBox.h"
#include "screens/meta/UI_RankingBox.h"
#include "services/ChatData.h"
#include "services/RankingInfo.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenRegistry.h"

namespace {

using Kind = ScreenRegistry::Kind;

// The one object of a screen in the stage scene, made on first use on a
// canvas between the navigation bars and the shared dialogs.
template <class T>
T* FindOrMake(const char* name) {
  // The true argument includes hidden objects; without it a closed screen would be missed and
  // built a second time.
  if (T* found = engine::FindObjectOfType<T>(true)) return found;
  engine::GameObject* canvas = nullptr;
  // Looks through all loaded scenes, not just the active one. The name must stay equal to
  // MetaCanvas::kName, as both places share the canvas through it; whichever creates it first sets
  // its sorting order.
  for (engine::Scene* scene : engine::SceneManager::loadedScenes())
    for (engine::GameObject* root : scene->GetRootGameObjects())
      if (root->name() == "MetaCanvas") canvas = root;
  if (!canvas) canvas = ScreenBuilder::CreateCanvas("MetaCanvas", MetaScreens::kSortingOrder);
  return ScreenBuilder::Make<T>(canvas, name);
}

// Only looks and never builds, so asking about a screen that was not opened yet gives false and
// leaves the scene unchanged.
template <class T>
bool IsShown() {
  T* found = engine::FindObjectOfType<T>(true);
  return found && found->isShown();
}

void RegisterSettings() {
  ScreenRegistry::Add({"Popup_Setting", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* setting = ScreenBuilder::Make<Popup_Setting>(canvas, "Popup_Setting");
                         setting->gameObject()->SetActive(true);
                         // The factory activates and refreshes the popup itself and does not call
                         // Show, which is the path OpenSetting takes.
                         setting->Refresh();
                         return setting->gameObject();
                       }});
}

void RegisterMail() {
  ScreenRegistry::Add({"Popup_MailBox", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* mail = ScreenBuilder::Make<Popup_MailBox>(canvas, "Popup_MailBox");
                         mail->gameObject()->SetActive(true);
                         // Two sample mails give the list two different items, with counts of 300
                         // and 2500000.
                         mail->ShowList(MetaSamples::Mails(2));
                         return mail->gameObject();
                       }});
  ScreenRegistry::Add({"UI_MailBox", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* row = ScreenBuilder::Make<UI_MailBox>(canvas, "UI_MailBox");
                         // A row shows a single mail, so a list of one is made and its only
                         // element taken.
                         row->Set(MetaSamples::Mails(1)[0]);
                         return row->gameObject();
                       }});
}

void RegisterChat() {
  ScreenRegistry::Add({"UI_ChatBigBox", Kind::Screen,
                       [](engine::GameObject* canvas) {
                         auto* chat = ScreenBuilder::Make<UI_ChatBigBox>(canvas, "UI_ChatBigBox");
                         chat->gameObject()->SetActive(true);
                         // The sample holds lines with and without a sender, so both kinds appear
                         // in the panel.
                         for (const ChatData& line : MetaSamples::Chat()) chat->SetMessage(line);
                         return chat->gameObject();
                       }});
  ScreenRegistry::Add({"UI_ChatItem", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* item = ScreenBuilder::Make<UI_ChatItem>(canvas, "UI_ChatItem");
                         // Index 1 is the first sample line with a sender and a portrait; index 0
                         // has neither.
                         item->SetMessage(MetaSamples::Chat()[1]);
                         return item->gameObject();
                       }});
  ScreenRegistry::Add({"ChatManager", Kind::Screen,
                       [](engine::GameObject* canvas) {
                         // No sample lines are fed in here: the component writes its own from
                         // Start, and connects only if the back end is started.
                         return ScreenBuilder::Make<ChatManager>(canvas, "ChatManager")
                             ->gameObject();
                       }});
  ScreenRegistry::Add({"ChatOneLine", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* line = ScreenBuilder::Make<ChatOneLine>(canvas, "ChatOneLine");
                         // Setting the flag after Make is early enough, because IEPlace reads it
                         // only after waiting a frame. Without it the line would start outside the
                         // background and a still picture would show it empty.
                         line->startInView = true;
                         return line->gameObject();
                       }});
}

void RegisterRanking() {
  ScreenRegistry::Add({"Popup_Ranking", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* ranking = ScreenBuilder::Make<Popup_Ranking>(canvas, "Popup_Ranking");
                         ranking->gameObject()->SetActive(true);
                         std::string error;
                         // Feeds a reply of four made-up entries straight to the popup. The error
                         // text is required by the call and is not used afterwards.
                         ranking->ShowReply(MetaSamples::RankingReply(4), error);
                         return ranking->gameObject();
                       }});
  ScreenRegistry::Add({"Popup_RankingUserDetail", Kind::Popup,
                       [](engine::GameObject* canvas) {
                         auto* detail = ScreenBuilder::Make<Popup_RankingUserDetail>(
                             canvas, "Popup_RankingUserDetail");
                         nlohmann::json reply = MetaSamples::RankingReply(1);
                         // The reply is an array holding one object, whose topRanklist carries the
                         // entries; with a count of 1, index 0 is the only valid one.
                         std::optional<RankingInfo> entry =
                             RankingInfo::FromStageEntry(reply[0]["topRanklist"][0]);
                         // FromStageEntry may give no entry, and Show is then handed null.
                         detail->Show(entry ? &*entry : nullptr);
                         return detail->gameObject();
                       }});
  ScreenRegistry::Add({"UI_RankingBox", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* box = ScreenBuilder::Make<UI_RankingBox>(canvas, "UI_RankingBox");
                         nlohmann::json reply = MetaSamples::RankingReply(4);
                         // Index 3 is the last of the four entries: rank 4, stage 60 - 3 / 3 = 59,
                         // and a portrait path the client has no row for. A smaller sample count
                         // would put this index out of range.
                         std::optional<RankingInfo> entry =
                             RankingInfo::FromStageEntry(reply[0]["topRanklist"][3]);
                         // Without an entry the box stays as it was built.
                         if (entry) box->Set(*entry);
                         return box->gameObject();
                       }});
}

void RegisterPortrait() {
  ScreenRegistry::Add({"UI_ProfileImageBox", Kind::Widget,
                       [](engine::GameObject* canvas) {
                         auto* cell =
                             ScreenBuilder::Make<UI_ProfileImageBox>(canvas, "UI_ProfileImageBox");
                         cell->Set("char_69_1_s", true, true, nullptr);
                         return cell->gameObject();
                       }});
}

// The large chat panel as the left bar reaches it: made on first opening.
class MetaChatPanel : public IChatPanel {
 public:
  // Opening is the one call here that may build the panel; the other two only look for it.
  void Show() override { FindOrMake<UI_ChatBigBox>("UI_ChatBigBox")->Show(); }
  bool IsActive() const override { return IsShown<UI_ChatBigBox>(); }
  void SetMessage(const ChatData& line) override {
    // A line that arrives before the panel was first opened is dropped here. Once built, the panel
    // takes lines while hidden too, since the search includes hidden objects.
    if (UI_ChatBigBox* panel = engine::FindObjectOfType<UI_ChatBigBox>(true)) panel->SetMessage(line);
  }
};

}  // namespace

void MetaScreens::Register() {
  RegisterSettings();
  RegisterMail();
  RegisterChat();
  RegisterRanking();
  RegisterPortrait();
  InstallHooks();
}

void MetaScreens::InstallHooks() {
  // The popup manager gets a function, not an object, so the mailbox is looked up or built when
  // that function is called.
  PopupManager::Register<Popup_MailBox>(
      E_Popup::mailBox, [] { return FindOrMake<Popup_MailBox>("Popup_MailBox"); });
  // The left bar is given this object's address, so it must outlive the call; being static, it
  // does, and repeated calls pass the same address.
  static MetaChatPanel chat;
  Navigation_LeftCanvas::SetChatPanel(&chat);
}

void MetaScreens::OpenRanking() {
  // Opening again reuses the same popup object, and Show is called on it each time.
  FindOrMake<Popup_Ranking>("Popup_Ranking")->Show();
}

void MetaScreens::OpenSetting() {
  FindOrMake<Popup_Setting>("Popup_Setting")->Show();
}
