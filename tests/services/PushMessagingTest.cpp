// Push messaging: there is no push service, so its events are only logged,
// and only once messaging has been started.

#include "ServicesFixture.h"

namespace test {
namespace {

class PushMessagingTest : public ServicesFixture {};

TEST_F(PushMessagingTest, EventsAreLoggedOnlyAfterTheStartAndTheTokenNever) {
  const std::string token = "push-token-5f1c9e";
  firebase->OnTokenReceived(token);
  firebase->OnMessageReceived("sender-1", "message-9");
  EXPECT_FALSE(harness.LogContains("Received Registration Token"));
  EXPECT_FALSE(harness.LogContains("message-9"));

  firebase->InitMessaging();
  ASSERT_TRUE(firebase->isMessagingInited());
  firebase->OnTokenReceived(token);
  firebase->OnMessageReceived("sender-1", "message-9");
  EXPECT_TRUE(harness.LogContains("Received Registration Token: "));
  EXPECT_FALSE(harness.LogContains(token));
  EXPECT_TRUE(harness.LogContains("From: sender-1"));
  EXPECT_TRUE(harness.LogContains("Message ID: message-9"));
}

}  // namespace
}  // namespace test
