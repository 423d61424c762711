// A storage that fails part-way through a transaction: the request gets a
// clear 500 and nothing of it is kept.

#include <stdexcept>

#include "BackendFixture.h"

#include "backend/Admin.h"
#include "backend/SqliteStorage.h"

namespace test {
namespace {

// Passes statements to SQLite and throws at the chosen statement of the
// next write transaction, or on every read while reads are broken.
class FlakyStorage : public backend::Storage {
 public:
  explicit FlakyStorage(const std::string& file) : inner_(file) {}

  // Statements count from 1 within the transaction; 0 means no failure.
  void FailWriteAtStatement(int n) { failAt_ = n; }
  void BreakReads(bool broken) { readsBroken_ = broken; }

  void Transact(const std::function<void(backend::SqlTransaction&)>& work) override {
    int failAt = failAt_;
    // Cleared before the work runs, so exactly one transaction is hit and a retry goes through.
    // The next write of any kind uses it up, so a test must arm it directly before the request it
    // is meant for.
    failAt_ = 0;
    inner_.Transact([&](backend::SqlTransaction& tx) {
      // Wraps the real transaction so that each statement of the work is counted. The exception
      // travels out through the inner Transact, and what the tests then check is SQLite's real
      // rollback, not an imitation of one.
      Counting counting(tx, failAt);
      work(counting);
    });
  }
  void Read(const std::function<void(backend::SqlTransaction&)>& work) override {
    if (readsBroken_) throw std::runtime_error("disk read error");
    inner_.Read(work);
  }

 private:
  class Counting : public backend::SqlTransaction {
   public:
    Counting(backend::SqlTransaction& inner, int failAt) : inner_(inner), failAt_(failAt) {}
    std::int64_t Execute(const std::string& sql,
                         const std::vector<backend::SqlValue>& params) override {
      Step();
      return inner_.Execute(sql, params);
    }
    std::vector<backend::SqlRow> Query(const std::string& sql,
                                       const std::vector<backend::SqlValue>& params) override {
      Step();
      return inner_.Query(sql, params);
    }

   private:
    // Runs before the statement is handed on, so the failing one never reaches SQLite while those
    // before it have really been executed.
    void Step() {
      if (++count_ == failAt_) throw std::runtime_error("disk full");
    }
    backend::SqlTransaction& inner_;
    int failAt_;
    int count_ = 0;
  };

  backend::SqliteStorage inner_;
  int failAt_ = 0;
  bool readsBroken_ = false;
};

class StorageFailureTest : public BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    // The fixture's own service goes first, so that two storages are not open on the same file at
    // once.
    service_.reset();
    auto storage = std::make_unique<FlakyStorage>(DatabaseFile());
    // The service takes ownership below; this pointer stays usable only as long as `service_`
    // lives.
    storage_ = storage.get();
    service_ = std::make_unique<backend::Service>(std::move(storage), Options());
    // Signs in through the new service, after the swap, with no failure armed yet.
    player_ = SignIn();
  }
  nlohmann::json UseCoupon() {
    return {{"userID", player_.uid}, {"coupon_id", "TWO"}, {"country", "en"}, {"server", 1}};
  }

  FlakyStorage* storage_ = nullptr;
  Player player_;
};

TEST_F(StorageFailureTest, ACouponWhoseMailCannotBeWrittenIsNotSpent) {
  // Two items make two mails, which lets the failure fall between them.
  backend::Coupons::Definition coupon{
      "TWO", {{{"item_id", 101}, {"count", 1}}, {{"item_id", 117}, {"count", 2}}}, {}, 1, 0, 30};
  backend::Admin(service_->storage(), [this] { return now_; }).CreateCoupon(coupon);
  // Lookup, use check, use insert, count update, first mail, second mail: the last fails.
  storage_->FailWriteAtStatement(6);
  backend::Reply failed = CallReply(player_, "fun_useCoupon", UseCoupon());
  EXPECT_EQ(failed.status, 500);
  EXPECT_EQ(failed.body["error"]["status"], "INTERNAL");
  // The first mail had already been written when the second failed, so a count of 0 shows that it
  // was rolled back along with the recorded use.
  EXPECT_EQ(RowsOf("mail", player_.uid), 0);
  EXPECT_EQ(RowsOf("coupon_uses", player_.uid), 0);

  // The same player redeems the same coupon again. A use left over from the failed attempt would
  // stand in the way, and a leftover mail would make the count below 3 instead of 2.
  EXPECT_EQ(Call(player_, "fun_useCoupon", UseCoupon())[0]["result"], backend::Coupons::kDelivered);
  EXPECT_EQ(RowsOf("mail", player_.uid), 2);
}

TEST_F(StorageFailureTest, AnInterruptedDeletionLeavesTheAccountWhole) {
  // Gives the account a stored value and a ranking entry, so there is data beyond the user row
  // that a partial deletion could lose.
  service_->WriteValue(player_.token, 1, "device_id/" + player_.uid, "phone");
  Call(player_, "fun_getMyStageRanking",
       {{"userID", player_.uid},
        {"stage", 4},
        {"displayName", "n"},
        {"profileImagePath", "f"},
        {"info", ""},
        {"server", 1}});
  // Four statements of the deletion run before the fifth fails, so there is work to undo.
  storage_->FailWriteAtStatement(5);
  EXPECT_EQ(CallReply(player_, "fun_deleteUser", {{"userID", player_.uid}, {"server", 1}}).status,
            500);
  EXPECT_EQ(RowsOf("users", player_.uid), 1);
  EXPECT_EQ(service_->ReadValue(player_.token, 1, "device_id/" + player_.uid).body["value"],
            "phone");
  EXPECT_EQ(Call(player_, "fun_getMyStageRanking",
                 {{"userID", player_.uid},
                  {"stage", 4},
                  {"displayName", "n"},
                  {"profileImagePath", "f"},
                  {"info", ""},
                  {"server", 1}})[0]["myRanking"],
            1);
}

TEST_F(StorageFailureTest, AFailedReadIsAnErrorNotAnEmptyAnswer) {
  storage_->BreakReads(true);
  backend::Reply mail = CallReply(player_, "fun_getUserMailBox",
                                  {{"userID", player_.uid}, {"country", "en"}, {"server", 1}});
  EXPECT_EQ(mail.status, 500);  // the token check itself reads
  EXPECT_TRUE(mail.body["error"]["message"].is_string());
  // An unreadable storage must not look like a value that was never set, or a client could take a
  // player with saved data for a new one.
  EXPECT_EQ(service_->ReadValue(player_.token, 1, "user_data/" + player_.uid).status, 500);
  storage_->BreakReads(false);
  // The same request with reads working again: no value stored is a normal answer with null, and
  // the earlier failure has left no lasting effect.
  EXPECT_TRUE(
      service_->ReadValue(player_.token, 1, "user_data/" + player_.uid).body["value"].is_null());
}

}  // namespace
}  // namespace test
