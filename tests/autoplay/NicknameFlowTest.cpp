// The nickname panel at the end of the prologue, through taps and typing:
// the agreements and local tests first, then the back end's answer.

#include "StartupFixture.h"
#include "data/TableDataManager.h"
#include "engine/ui/InputField.h"
#include "frame/UI_CreateNickname.h"

namespace test {
namespace {

using Fault = FaultyTransport::Fault;

// Starts each test on the open nickname panel, with helpers that tap and type as a player would.
// The panel pointer is found once in SetUp and shared by the helpers.
class NicknameFlowTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be checked again here
    // before launching.
    if (IsSkipped()) return;
    Launch();
    // The headless player brings the new player as far as the panel.
    AutoPlayer* player = StartAutoPlayer(3);
    ASSERT_TRUE(Until([&] { return Panel() != nullptr; }, 60 * 120));
    // The automatic player is removed as soon as the panel is up, so that it cannot tap or type
    // during the test; the frame after it lets the removal take effect.
    engine::GameObject::Destroy(player->gameObject());
    Frame();
    panel = Panel();
  }
  UI_CreateNickname* Panel() const {
    for (UI_CreateNickname* found : engine::FindObjectsOfType<UI_CreateNickname>())
      if (found->gameObject()->activeInHierarchy()) return found;
    return nullptr;
  }
  void Type(const std::string& name) {
    Tap(panel->inputName->gameObject());
    // One Backspace is sent per unit of the old text's size, which is at least one for each
    // letter, so the new name replaces the old one.
    for (size_t i = 0; i < panel->inputName->text().size(); ++i)
      engine::Input::InjectKey(engine::KeyCode::Backspace);
    engine::Input::InjectText(name);
    Frame();
  }
  void Agree(int mark) { Tap(panel->goCheck[mark]->parent()); }
  void Confirm() { Tap(panel->gameObject()->FindChild("Window/ConfirmBtn")); }
  // A missing alert becomes a text of its own, so the comparison fails readably instead of
  // following a null pointer.
  std::string AlertText() const {
    Popup_Alert* alert = ShownAlert();
    return alert ? alert->textDescription->text() : std::string("(no alert)");
  }
  std::string Text(int idx) { return TableDataManager::Instance()->GetLocalString(idx); }
  size_t NicknameChecks() { return transport->CallsOf("fun_checkNickname").size(); }

  UI_CreateNickname* panel = nullptr;
};

// Each agreement is tried alone, first 0 and then 1, and both times the same alert appears and no
// name check is sent.
TEST_F(NicknameFlowTest, BothAgreementsComeBeforeAnything) {
  Type("Kingdom7");
  Agree(0);
  Confirm();
  EXPECT_EQ(AlertText(), Text(90047));
  TapAlertButton();
  Agree(0);  // un-ticks it again
  Agree(1);
  Confirm();
  EXPECT_EQ(AlertText(), Text(90047));
  EXPECT_EQ(NicknameChecks(), 0u);
}

TEST_F(NicknameFlowTest, LocalTestsAnswerAtOnceAndSendNothing) {
  Agree(0);
  Agree(1);
  struct Case {
    std::string name;
    int alert;
  };
  // Alert 90016 answers a single letter, blanks only and a lone Korean vowel; 90018 answers a
  // space inside the name and angle brackets.
  for (const Case& c : std::vector<Case>{{"a", 90016},
                                         {"   ", 90016},
                                         {"ab cd", 90018},
                                         {"a<b>c", 90018},
                                         {"ㅏ", 90016}}) {
    Type(c.name);
    Confirm();
    EXPECT_EQ(AlertText(), Text(c.alert)) << c.name;
    // The alert is closed before the next name, so each case reads its own alert and can reach the
    // field again.
    TapAlertButton();
  }
  EXPECT_EQ(NicknameChecks(), 0u);
}

TEST_F(NicknameFlowTest, ATakenNameCanBeEditedAndAFreeOneLeadsToTheStage) {
  // The fault carries a prepared answer with result 1, which the panel shows as alert 90017. The
  // last argument limits it to one call, so the second name gets the normal answer.
  transport->FailFunction("fun_checkNickname", Fault::Malformed,
                          {{"result", nlohmann::json::array({{{"result", 1}}})}}, 1);
  Agree(0);
  Agree(1);
  Type("  Taken7  ");
  Confirm();
  ASSERT_TRUE(Until([&] { return ShownAlert() != nullptr; }, 30));
  EXPECT_EQ(AlertText(), Text(90017));
  // The surrounding spaces are trimmed before the name is sent.
  EXPECT_EQ(transport->CallsOf("fun_checkNickname").back().value("displayName", ""), "Taken7");
  TapAlertButton();
  Type("Liubei7");
  Confirm();
  ASSERT_TRUE(Until([&] { return ShownAlert() != nullptr; }, 30));
  EXPECT_EQ(AlertText(), Text(90019));
  EXPECT_EQ(UserInfoManager::user()->displayName, "Liubei7");
  EXPECT_EQ(UserInfoManager::GetUserInfo(1)->user.displayName, "Liubei7");
  // Once accepted, another confirm sends nothing.
  size_t checks = NicknameChecks();
  // The alert is still up, so the handler is called directly instead of through a tap on the
  // button.
  panel->OnClick();
  EXPECT_EQ(NicknameChecks(), checks);
  TapAlertButton();
  EXPECT_TRUE(Until([&] { return InStage(); }));
}

TEST_F(NicknameFlowTest, NoAnswerInTenSecondsShowsTheNetworkAlertAndKeepsTheName) {
  transport->FailFunction("fun_checkNickname", Fault::NoAnswer, nullptr, 1);
  Agree(0);
  Agree(1);
  Type("Caocao7");
  Confirm();
  // Nine seconds pass without an alert, and it must then come within two more, which brackets the
  // ten-second limit.
  Frame(9 * 60);
  EXPECT_EQ(ShownAlert(), nullptr);
  ASSERT_TRUE(Until([&] { return ShownAlert() != nullptr; }, 2 * 60));
  EXPECT_EQ(AlertText(), Text(2));
  EXPECT_EQ(panel->inputName->text(), "Caocao7");
  // With isEnter false the panel accepts another confirm, and since only one call was set to go
  // unanswered, the retry succeeds with the name still typed in.
  EXPECT_FALSE(panel->isEnter);
  TapAlertButton();
  Confirm();
  ASSERT_TRUE(Until([&] { return ShownAlert() != nullptr; }, 30));
  EXPECT_EQ(AlertText(), Text(90019));
}

}  // namespace
}  // namespace test
