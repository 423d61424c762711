// The tokens kept in memory: a revocation always wins over a lookup that
// raced it, and a full cache starts over instead of growing.

#include <cstdint>

#include <gtest/gtest.h>

#include "backend/SessionCache.h"

namespace test {
namespace {

TEST(SessionCacheTest, ALookupThatRacedARevocationIsNotRemembered) {
  struct Case {
    const char* name;
    void (*revoke)(backend::SessionCache& cache);
    bool remembered;
  };
  const Case cases[] = {
      {"nothing revoked", [](backend::SessionCache&) {}, true},
      {"the token signed out", [](backend::SessionCache& c) { c.Forget("tok"); }, false},
      {"another token signed out", [](backend::SessionCache& c) { c.Forget("other"); }, false},
      {"the user deleted", [](backend::SessionCache& c) { c.ForgetUser("u1"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend::SessionCache cache;
    // Read before the storage lookup, which found "u1"; then the revocation
    // lands before the answer is remembered.
    std::uint64_t seen = cache.generation();
    c.revoke(cache);
    cache.Remember("tok", "u1", seen);
    EXPECT_EQ(cache.Find("tok").has_value(), c.remembered);
  }
}

TEST(SessionCacheTest, ForgettingAUserEndsEveryTokenOfTheirsAndNoOneElses) {
  backend::SessionCache cache;
  cache.Add("a1", "alice");
  cache.Add("a2", "alice");
  cache.Add("b1", "bob");
  cache.ForgetUser("alice");
  EXPECT_FALSE(cache.Find("a1"));
  EXPECT_FALSE(cache.Find("a2"));
  EXPECT_EQ(cache.Find("b1").value_or(""), "bob");
}

TEST(SessionCacheTest, AFullCacheStartsOverWithTheNewestToken) {
  backend::SessionCache cache(2);
  cache.Add("t1", "u1");
  cache.Add("t2", "u2");
  cache.Add("t3", "u3");
  EXPECT_FALSE(cache.Find("t1"));
  EXPECT_FALSE(cache.Find("t2"));
  EXPECT_EQ(cache.Find("t3").value_or(""), "u3");
}

}  // namespace
}  // namespace test
