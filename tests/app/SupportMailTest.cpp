/*
 * Checks the text and the mailto address of a support mail, above all that the escaping leaves no
 * raw space or plus sign.
 */
#include <gtest/gtest.h>

#include "app/SupportMail.h"

namespace {

TEST(SupportMailTest, SpacesBecomePercentTwentyAndATypedPlusIsEscaped) {
  EXPECT_EQ(SupportMail::EscapeURL("a b+c"), "a%20b%2Bc");
  // Each Korean syllable is three bytes in UTF-8, so two syllables give six escapes.
  EXPECT_EQ(SupportMail::EscapeURL("문의"), "%EB%AC%B8%EC%9D%98");
  EXPECT_EQ(SupportMail::EscapeURL("x&y=z?\n"), "x%26y%3Dz%3F%0A");
}

TEST(SupportMailTest, TheAddressCarriesTheIdModelAndSystem) {
  std::string body = SupportMail::Body("Please help", "uid-1", "Linux PC", "Linux");
  EXPECT_EQ(body,
            "Please help.\n\n\n\n________User ID : uid-1\n\nDevice Model : Linux PC\n\n"
            "Device OS : Linux\n\n________");
  std::string address = SupportMail::Address("help@example.invalid", "Need help", body);
  EXPECT_EQ(address.rfind("mailto:help@example.invalid?subject=Need%20help&body=Please%20help.", 0),
            0u);
  // Many mail programs show a plus sign in a mailto address as a plus, so spaces must be written
  // as %20.
  EXPECT_EQ(address.find('+'), std::string::npos);
  EXPECT_EQ(address.find(' '), std::string::npos);
}

}  // namespace
