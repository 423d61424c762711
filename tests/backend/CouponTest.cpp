/*
 * Redeems coupons through the callable function and looks at the mailbox to see what arrived.
 * Coupons are made through the administrator's interface on the same storage the service uses, and
 * both the tests and that interface share the clock now_, which a test moves forward to let a
 * coupon expire. A refusal is a code in the function's result, while a malformed request fails
 * with an HTTP status.
 */
#include "BackendFixture.h"

#include "backend/Admin.h"
#include "backend/Coupons.h"

namespace test {
namespace {

using backend::Coupons;

class CouponTest : public BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    player_ = SignIn();
  }
  // Zero for maxUses or expires sets no limit. Two rewards are attached, so each delivery adds two
  // mails.
  void Make(const std::string& code, std::int64_t maxUses = 0, std::int64_t expires = 0) {
    Coupons::Definition coupon;
    coupon.code = code;
    coupon.rewards = {{{"item_id", 101}, {"count", 300}}, {{"item_id", 117}, {"count", 5}}};
    coupon.messages = {{"", "Coupon reward"}, {"ko", "쿠폰 보상"}};
    coupon.maxUses = maxUses;
    coupon.expires = expires;
    backend::Admin(service_->storage(), [this] { return now_; }).CreateCoupon(coupon);
  }
  // The country is fixed to "ko", which picks the Korean text from the coupon's messages over the
  // "" entry.
  int Use(const Player& p, const std::string& code, int server = 1) {
    return Call(p, "fun_useCoupon",
                {{"userID", p.uid},
                 {"coupon_id", code},
                 {"country", "ko"},
                 {"server", server}})[0]["result"]
        .get<int>();
  }
  nlohmann::json Mail(const Player& p, int server = 1) {
    return Call(p, "fun_getUserMailBox",
                {{"userID", p.uid}, {"country", "ko"}, {"server", server}});
  }

  Player player_;
};

TEST_F(CouponTest, ACouponDeliversItsRewardsAsMailOncePerUser) {
  Make("SPRING2024");
  EXPECT_EQ(Use(player_, "SPRING2024", 2), Coupons::kDelivered);
  nlohmann::json mail = Mail(player_, 2);
  ASSERT_EQ(mail.size(), 2u);
  EXPECT_EQ(mail[0]["item_id"], 101);
  EXPECT_EQ(mail[0]["count"], 300);
  EXPECT_EQ(mail[1]["message"], "쿠폰 보상");
  EXPECT_EQ(Use(player_, "SPRING2024", 2), Coupons::kAlreadyUsed);
  // The other server slot is refused too: a use counts for the user, not for the slot.
  EXPECT_EQ(Use(player_, "SPRING2024", 1), Coupons::kAlreadyUsed);
  EXPECT_EQ(Mail(player_, 2).size(), 2u);
}

TEST_F(CouponTest, RefusalsNameTheirReason) {
  Make("LIMITED", 1);
  Make("OLD", 0, now_ + kDay);
  EXPECT_EQ(Use(player_, "LIMITED"), Coupons::kDelivered);
  // maxUses is shared by all players, so a newcomer finds the single use gone.
  EXPECT_EQ(Use(SignIn(), "LIMITED"), Coupons::kUsedUp);
  now_ += 2 * kDay;
  EXPECT_EQ(Use(player_, "OLD"), Coupons::kExpired);
  EXPECT_EQ(Use(player_, "old"), Coupons::kUnknown);  // codes are exact
  EXPECT_EQ(Use(player_, ""), Coupons::kUnknown);     // sent as typed, even empty
  EXPECT_EQ(Use(player_, " LIMITED"), Coupons::kUnknown);
  EXPECT_EQ(Use(player_, std::string(3000, 'x')), Coupons::kUnknown);
  EXPECT_EQ(Mail(player_).size(), 2u);  // only LIMITED's
}

TEST_F(CouponTest, SqlMetacharactersAreJustPartOfTheCode) {
  const std::string code = "X' OR '1'='1'; DROP TABLE coupons; --";
  EXPECT_EQ(Use(player_, code), Coupons::kUnknown);
  Make(code);
  // Only the leading part of the stored code, which must not match.
  EXPECT_EQ(Use(player_, "X' OR '1'='1"), Coupons::kUnknown);
  EXPECT_EQ(Use(player_, code), Coupons::kDelivered);
  // Making and using another coupon shows that the table is still there.
  Make("PLAIN");
  EXPECT_EQ(Use(player_, "PLAIN"), Coupons::kDelivered);
}

TEST_F(CouponTest, MalformedUsesAreRefusedAndCountNothing) {
  // With a single use allowed, a malformed attempt that counted would leave none for the proper
  // one at the end.
  Make("ONCE", 1);
  backend::Reply wrongType =
      CallReply(player_, "fun_useCoupon",
                {{"userID", player_.uid}, {"coupon_id", 12}, {"country", "ko"}, {"server", 1}});
  EXPECT_EQ(wrongType.status, 400);
  backend::Reply noSlot =
      CallReply(player_, "fun_useCoupon",
                {{"userID", player_.uid}, {"coupon_id", "ONCE"}, {"country", "ko"}});
  EXPECT_EQ(noSlot.status, 400);
  EXPECT_EQ(Use(player_, "ONCE"), Coupons::kDelivered);
}

TEST_F(CouponTest, TheAdministratorCannotMakeTwoCouponsWithOneCode) {
  Make("TWICE");
  EXPECT_THROW(Make("TWICE"), backend::ServiceError);
}

}  // namespace
}  // namespace test
