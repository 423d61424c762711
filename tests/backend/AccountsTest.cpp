/*
 * Runs the account calls of the service against a real database file: sign-in as a guest or with a
 * provider account, sign-out, linking the two, and the profile name. A test passes the uid and
 * token from one reply into later calls and judges the outcome by status code and JSON body. Where
 * a reply cannot show the point, the test looks at the stored rows or calls the hashing and
 * name-checking helpers directly.
 */
#include "BackendFixture.h"

#include "backend/Crypto.h"

namespace test {
namespace {

class AccountsTest : public BackendFixture {
 protected:
  // Returns the reply's body unchanged, because its playerId and credential fields are the request
  // that SignInWithProvider and LinkProvider take.
  nlohmann::json ProviderAccount() { return service_->CreateProviderAccount().body; }
};

// The token is 64 hex digits at 4 bits a digit, which makes the 256 bits.
TEST_F(AccountsTest, AnonymousSignInIssuesA256BitTokenStoredOnlyAsItsHash) {
  Player player = SignIn();
  ASSERT_EQ(player.token.size(), 64u);
  backend::Reply user = service_->CurrentUser(player.token);
  ASSERT_EQ(user.status, 200);
  EXPECT_EQ(user.body["uid"], player.uid);
  EXPECT_EQ(user.body["isAnonymous"], true);

  // No reply tells how the token is kept, so the row is read straight from the sessions table.
  std::vector<backend::SqlRow> stored;
  service_->storage().Read([&](backend::SqlTransaction& tx) {
    stored = tx.Query("SELECT token_hash FROM sessions WHERE uid = ?", {player.uid});
  });
  // One sign-in makes one session row. The check must stop the test, since the lines below index
  // the first row.
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_NE(stored[0][0].text(), player.token);
  EXPECT_EQ(stored[0][0].text(), backend::Crypto::Sha256Hex(player.token));
}

// Sign-in finds old sessions and credentials by comparing hashes, so the digest of a fixed input
// is pinned here to its published SHA-256 value.
TEST(CryptoTest, HashesAndSecretsKeepTheFormAlreadyStored) {
  // Stored token and credential hashes must still match after any rework.
  EXPECT_EQ(backend::Crypto::Sha256Hex("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Ten random bytes become two digits apiece, 20 characters, in lower case: a capital A to F
  // would be found by the search below.
  std::string secret = backend::Crypto::RandomHex(10);
  EXPECT_EQ(secret.size(), 20u);
  EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos) << secret;
}

TEST_F(AccountsTest, MissingOrUnknownTokensAreUnauthenticated) {
  Player player = SignIn();
  std::string forged = player.token;
  // Changes the first digit to one that surely differs while the token keeps its length and hex
  // form, so that it is refused for being unknown and not for its shape.
  forged[0] = forged[0] == 'a' ? 'b' : 'a';
  // Four kinds of token: none, well formed but never issued, too short, and the right length with
  // letters that are not hex.
  for (const std::string& token :
       {std::string(), forged, std::string("short"), std::string(64, 'Z')}) {
    backend::Reply reply = service_->CurrentUser(token);
    EXPECT_EQ(reply.status, 401) << token;
    EXPECT_EQ(reply.body["error"]["status"], "UNAUTHENTICATED");
  }
}

TEST_F(AccountsTest, SignOutEndsTheTokenOnly) {
  Player player = SignIn();
  ASSERT_EQ(service_->SignOut(player.token).status, 200);
  EXPECT_EQ(service_->CurrentUser(player.token).status, 401);
  // The user row outlives the session, so signing out does not delete the account.
  EXPECT_EQ(RowsOf("users", player.uid), 1);
}

TEST_F(AccountsTest, ProviderSignInCreatesTheUserOnceAndFindsItAfterwards) {
  nlohmann::json account = ProviderAccount();
  backend::Reply first = service_->SignInWithProvider(account);
  ASSERT_EQ(first.status, 200) << first.body.dump();
  EXPECT_EQ(first.body["isAnonymous"], false);
  backend::Reply again = service_->SignInWithProvider(account);
  ASSERT_EQ(again.status, 200);
  EXPECT_EQ(again.body["uid"], first.body["uid"]);
  // The second sign-in finds the same user but opens a session with a token of its own.
  EXPECT_NE(again.body["token"], first.body["token"]);
}

TEST_F(AccountsTest, ProviderSignInNeedsTheCredentialTheProviderIssued) {
  nlohmann::json account = ProviderAccount();
  nlohmann::json wrong = account;
  // The player is real and the credential has been swapped, so the refusal rests on the credential
  // alone.
  wrong["credential"] = backend::Crypto::RandomHex(32);
  EXPECT_EQ(service_->SignInWithProvider(wrong).status, 401);
  // An unknown player gets the same 401 as a wrong credential. A playerId that is not a text is a
  // malformed request and gets 400.
  EXPECT_EQ(service_->SignInWithProvider({{"playerId", "gnobody"}, {"credential", "x"}}).status,
            401);
  EXPECT_EQ(service_->SignInWithProvider({{"playerId", 5}, {"credential", "x"}}).status, 400);
}

TEST_F(AccountsTest, LinkKeepsTheGuestsIdAndRecords) {
  Player guest = SignIn();
  // The value is written while the user is still a guest. Reading it back later through a provider
  // session shows that linking moved nothing to a new user.
  ASSERT_EQ(service_->WriteValue(guest.token, 1, "device_id/" + guest.uid, "phone").status, 200);
  nlohmann::json account = ProviderAccount();
  backend::Reply linked = service_->LinkProvider(guest.token, account);
  ASSERT_EQ(linked.status, 200) << linked.body.dump();
  EXPECT_EQ(linked.body["uid"], guest.uid);
  EXPECT_EQ(service_->CurrentUser(guest.token).body["isAnonymous"], false);

  // Signing in with the linked account must lead to the guest's uid and not create a second user.
  backend::Reply signIn = service_->SignInWithProvider(account);
  EXPECT_EQ(signIn.body["uid"], guest.uid);
  backend::Reply read =
      service_->ReadValue(signIn.body["token"].get<std::string>(), 1, "device_id/" + guest.uid);
  EXPECT_EQ(read.body["value"], "phone");
}

TEST_F(AccountsTest, LinkIsRefusedWhenEitherSideIsAlreadyBound) {
  nlohmann::json account = ProviderAccount();
  ASSERT_EQ(service_->SignInWithProvider(account).status, 200);  // binds a new user
  Player guest = SignIn();
  backend::Reply taken = service_->LinkProvider(guest.token, account);
  EXPECT_EQ(taken.status, 409);
  EXPECT_EQ(taken.body["error"]["status"], "ALREADY_EXISTS");
  // A refused link leaves the guest as it was, still anonymous, which is why the next link with an
  // unused account can succeed.
  EXPECT_EQ(service_->CurrentUser(guest.token).body["isAnonymous"], true);

  ASSERT_EQ(service_->LinkProvider(guest.token, ProviderAccount()).status, 200);
  // The account is fresh this time, so the 412 comes from the user being bound already, unlike the
  // 409 above for an account that is taken.
  backend::Reply twice = service_->LinkProvider(guest.token, ProviderAccount());
  EXPECT_EQ(twice.status, 412);
}

TEST_F(AccountsTest, TheProfileNameIsStoredForTheTokensUserAndShownWithIt) {
  Player player = SignIn();
  // A second user whose name stays null to the end, which shows that an update reaches the token's
  // own user and nobody else.
  Player other = SignIn();
  EXPECT_TRUE(service_->CurrentUser(player.token).body["displayName"].is_null());
  backend::Reply set = service_->UpdateProfile(player.token, {{"displayName", "Ann Lee"}});
  ASSERT_EQ(set.status, 200) << set.body.dump();
  EXPECT_EQ(set.body["uid"], player.uid);
  EXPECT_EQ(service_->CurrentUser(player.token).body["displayName"], "Ann Lee");
  ASSERT_EQ(service_->UpdateProfile(player.token, {{"displayName", "유비 현덕"}}).status, 200);
  EXPECT_EQ(service_->CurrentUser(player.token).body["displayName"], "유비 현덕");
  EXPECT_TRUE(service_->CurrentUser(other.token).body["displayName"].is_null());
  EXPECT_EQ(service_->UpdateProfile("", {{"displayName", "Ann"}}).status, 401);
}

TEST_F(AccountsTest, ABadProfileNameIsRefusedAndKeepsTheOldOne) {
  Player player = SignIn();
  ASSERT_EQ(service_->UpdateProfile(player.token, {{"displayName", "Ann Lee"}}).status, 200);
  // Requests that must be refused, with a label used just to tell failures apart. The escaped
  // bytes are UTF-8 for U+0085 and U+2028, which break a line without being the usual newline.
  const struct {
    nlohmann::json request;
    const char* why;
  } refused[] = {
      {nlohmann::json::object(), "missing"},
      {{{"displayName", 7}}, "not a text"},
      {{{"displayName", ""}}, "empty"},
      {{{"displayName", "   "}}, "blank"},
      {{{"displayName", " Ann"}}, "leading space"},
      {{{"displayName", "Ann "}}, "trailing space"},
      {{{"displayName", "Ann\nLee"}}, "line break"},
      {{{"displayName", "Ann\tLee"}}, "tab"},
      {{{"displayName", "Ann\xC2\x85Lee"}}, "C1 control"},
      {{{"displayName", "Ann\xE2\x80\xA8Lee"}}, "line separator"},
      {{{"displayName", std::string(65, 'a')}}, "65 characters"},
      {{{"displayName", std::string(300, 'a')}}, "over the byte limit"},
  };
  for (const auto& c : refused) {
    backend::Reply reply = service_->UpdateProfile(player.token, c.request);
    EXPECT_EQ(reply.status, 400) << c.why << " " << reply.body.dump();
    EXPECT_EQ(reply.body["error"]["status"], "INVALID_ARGUMENT") << c.why;
  }
  // Not UTF-8: the JSON library will not even hold it as a text to dump,
  // so the rule itself is checked.
  EXPECT_NE(backend::Accounts::DisplayNameProblem("Ann\xFFLee"), "");
  // C0 AF is an overlong form of the slash, which UTF-8 forbids even though the bytes have the
  // pattern of a two-byte character.
  EXPECT_NE(backend::Accounts::DisplayNameProblem("\xC0\xAF"), "");
  // 64 characters pass and the 65 in the table above do not, which fixes the limit from both
  // sides.
  EXPECT_EQ(backend::Accounts::DisplayNameProblem(std::string(64, 'a')), "");
  // 64 Korean syllables are 192 bytes: the limit counts characters.
  std::string korean;
  for (int i = 0; i < 64; ++i) korean += "가";
  EXPECT_EQ(backend::Accounts::DisplayNameProblem(korean), "");
  // The name set at the start is still there after the whole table of refusals, so a refused
  // update writes nothing.
  EXPECT_EQ(service_->CurrentUser(player.token).body["displayName"], "Ann Lee");
}

}  // namespace
}  // namespace test
