/*
 * Takes a nickname from input to acceptance. OnClick tests the agreements and the name locally,
 * then sends a numbered request and starts IEWaitData. The reply callbacks only record what came
 * back; the waiting routine alone ends the request, lifts the loading cover and chooses between
 * OnReceivedData and the failure alert. An accepted name is stored locally and on the server, and
 * onComplete is handed to the success alert.
 */
#include "frame/UI_CreateNickname.h"

#include <optional>
#include <string_view>

#include "app/AddressSettings.h"
#include "base/NicknameRules.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/InputField.h"
#include "frame/FrameText.h"
#include "frame/Scene_Intro.h"
#include "player/UserInfoManager.h"
#include "services/FirebaseManager.h"
#include "services/ReplyValue.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

std::string Trim(const std::string& text) {
  const char* space = " \t\n\r\f\v";
  size_t first = text.find_first_not_of(space);
  // Text of nothing but white space becomes empty, and the length test then turns it down.
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(space);
  return text.substr(first, last - first + 1);
}

}  // namespace

// The back end checks the same rules again.
int UI_CreateNickname::WeightedLength(const std::string& name) {
  return base::NicknameRules::WeightedLength(name);
}

bool UI_CreateNickname::CheckLength(const std::string& name) {
  int weight = WeightedLength(name);
  // Both ends are allowed. Two ASCII letters weigh 4 and pass, while a single Korean syllable
  // weighs 3 and fails.
  return weight >= base::NicknameRules::kMinWeight && weight <= base::NicknameRules::kMaxWeight;
}

bool UI_CreateNickname::HasSpecialCharacter(const std::string& name) {
  return base::NicknameRules::HasSpecialCharacter(name);
}

void UI_CreateNickname::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(760, 520).Title(FrameText::Get(125022)).Children([&] {
    ui.InputField("InputName", FrameText::Get(125023)).At(UiAlign::Top, 0, -100).Size(620, 80)
        .CharacterLimit(24).Bind("inputName", inputName);
    const char* names[2] = {"ServiceTerms", "CollectInformation"};
    const int labels[2] = {125024, 125025};  // the two agreements' text ids
    for (int i = 0; i < 2; ++i) {
      // The two agreement rows stand at y = -210 and y = -294.
      float y = -210 - 84 * i;
      ui.Button(std::string("Btn") + names[i], "", ButtonStyle::Grey)
          .At(UiAlign::TopLeft, 70, y).Size(64, 64)
          .OnClick([this, i] { i == 0 ? OnClickServiceTerms() : OnClickCollectInformation(); })
          .Children([&] {
            ScreenNode mark = ui.Image("Check", "icon_check").Fill(8).Raycast(false).Active(false);
            // The mark's active state is itself the record of the agreement; OnClick reads it and
            // the toggles flip it.
            goCheck[i] = mark.object();
          });
      ui.Label(std::string("Text") + names[i], FrameText::Get(labels[i]), Palette::kSmallSize)
          .At(UiAlign::TopLeft, 150, y).Size(400, 64).Align(engine::TextAnchor::MiddleLeft);
      ui.Button(std::string("View") + names[i], FrameText::Get(125026), ButtonStyle::Blue)
          .At(UiAlign::TopRight, -70, y).Size(120, 60)
          .OnClick([this, i] {
            i == 0 ? OnClickServiceTermsView() : OnClickCollectInformationView();
          });
    }
    ui.Button("ConfirmBtn", FrameText::Get(90001), ButtonStyle::Gold).At(UiAlign::Bottom, 0, 30)
        .Size(300, 80).OnClick([this] { OnClick(); });
  });
  ui.NoteBinding("goCheck", goCheck[0]);
}

void UI_CreateNickname::Show(std::function<void()> complete) {
  if (FirebaseManager::Exists()) FirebaseManager::Instance()->LogNewUserEvent(5, "닉네임생성");
  onComplete = std::move(complete);
  gameObject()->SetActive(true);
}

void UI_CreateNickname::OnClick() {
  // isChecking_ blocks a second request while one is open, and isEnter blocks any more once a name
  // has been accepted.
  if (isEnter || isChecking_) return;
  if (!sceneIntro) sceneIntro = engine::FindObjectOfType<Scene_Intro>(true);
  nowNickname = Trim(inputName ? inputName->text() : std::string());
  bool agreed = goCheck[0] && goCheck[0]->activeSelf() && goCheck[1] && goCheck[1]->activeSelf();
  // The tests stop at the first failure, so the player sees one alert at a time, agreements first,
  // and no request is sent.
  if (!agreed) return Alert(90047);
  if (!CheckLength(nowNickname)) return Alert(90016);
  if (HasSpecialCharacter(nowNickname)) return Alert(90018);
  if (sceneIntro) sceneIntro->ShowNetworkSpinner();
  // The results of the last attempt must be cleared before the request goes out, because OnFailed
  // may set its flag before this method ends and IEWaitData would take an old flag for an answer.
  isReceived = false;
  isFailed_ = false;
  isChecking_ = true;
  deadline_ = engine::Time::timeAsDouble() + kReplyWait;
  // Each attempt has its own number, which the callbacks carry back so that OnSuccess and OnFailed
  // can tell a late reply from the current one.
  int request = ++request_;
  FirebaseManager* client = FirebaseManager::Exists() ? FirebaseManager::Instance() : nullptr;
  if (client) {
    // The panel may be destroyed before the reply comes, so the callbacks hold a handle and test
    // it instead of capturing this.
    engine::Handle<UI_CreateNickname> self(this);
    client->CheckNickname(
        nowNickname,
        [self, request](const nlohmann::json& reply) {
          if (self) self->OnSuccess(request, reply);
        },
        [self, request] {
          if (self) self->OnFailed(request);
        });
  } else {
    // With no client the attempt fails at once, yet still ends in IEWaitData, so the spinner and
    // the alert are handled in one place.
    OnFailed(request);
  }
  StartRoutine(IEWaitData(request));
}

void UI_CreateNickname::OnSuccess(int request, const nlohmann::json& reply) {
  if (request != request_) return;
  nickResult = reply;
  isReceived = true;
}

void UI_CreateNickname::OnFailed(int request) {
  if (request != request_) return;
  isFailed_ = true;
}

engine::Routine UI_CreateNickname::IEWaitData(int request) {
  engine::WaitUntil until{[this] {
    // A reply, a reported failure or the deadline ends the wait, whichever comes first.
    return isReceived || isFailed_ || deadline_ < engine::Time::timeAsDouble();
  }};
  co_await until;
  if (request != request_) co_return;
  isChecking_ = false;
  ++request_;  // a reply still on its way is for no one now
  // The covers are lifted for every outcome, before any alert is shown.
  if (sceneIntro) sceneIntro->HideLoadingCovers();
  if (isReceived) {
    OnReceivedData();
  } else {
    engine::Log::Error("네트워크 연결 안됨. 예외처리해줘야함");
    Alert(2);
  }
}

void UI_CreateNickname::OnReceivedData() {
  const nlohmann::json* first = ReplyValue::First(nickResult);
  // A reply without a first row, or without an integer result, changes nothing; isEnter is still
  // false, so the player can confirm again.
  if (!first) return;
  std::optional<int> result = ReplyValue::Int(ReplyValue::Find(*first, "result"));
  if (!result) return;
  // Only 0 accepts the name. Any other result leaves the panel open for another try.
  if (*result != 0) return Alert(90017);
  isEnter = true;
  if (UserInfo::User* user = UserInfoManager::user()) user->SetDisplayName(nowNickname);
  UserInfoManager::SaveNow();
  if (FirebaseManager::Exists()) FirebaseManager::Instance()->SetNicknameInServer(nowNickname);
  Alert(90019, onComplete);
}

void UI_CreateNickname::OnClickServiceTerms() {
  if (goCheck[0]) goCheck[0]->SetActive(!goCheck[0]->activeSelf());
}

void UI_CreateNickname::OnClickCollectInformation() {
  if (goCheck[1]) goCheck[1]->SetActive(!goCheck[1]->activeSelf());
}

void UI_CreateNickname::OnClickServiceTermsView() {
  engine::Device::OpenURL(AddressSettings::termsPage());
}

void UI_CreateNickname::OnClickCollectInformationView() {
  engine::Device::OpenURL(AddressSettings::privacyPage());
}

void UI_CreateNickname::Alert(int textIdx, std::function<void()> onClose) {
  // Looked up here too, since the scene may not have been found before. If there is none, the
  // alert is only logged and onClose is not run.
  if (!sceneIntro) sceneIntro = engine::FindObjectOfType<Scene_Intro>(true);
  if (sceneIntro)
    sceneIntro->ShowAlert(textIdx, std::move(onClose));
  else
    engine::Log::Error("UI_CreateNickname: no start-up scene for alert " +
                       std::to_string(textIdx));
}
