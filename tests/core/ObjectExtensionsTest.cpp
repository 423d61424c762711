// The dictionary round trip of objects that list their properties.

#include <gtest/gtest.h>

#include "core/ObjectExtensions.h"

namespace {

struct Settings {
  int volume = 0;
  std::string name;
  bool secret = false;

  // The list is a function-local static, so it is built on the first call and the returned
  // reference stays valid afterwards. The false given for secret makes it non-public.
  static const std::vector<ObjectProperty<Settings>>& Properties() {
    static const std::vector<ObjectProperty<Settings>> properties = {
        MakeProperty("volume", &Settings::volume), MakeProperty("name", &Settings::name),
        MakeProperty("secret", &Settings::secret, false)};
    return properties;
  }
};

struct Empty {
  static const std::vector<ObjectProperty<Empty>>& Properties() {
    static const std::vector<ObjectProperty<Empty>> none;
    return none;
  }
};

TEST(ObjectExtensionsTest, ADictionaryMakesAnObjectAndAnObjectItsDictionary) {
  // A key left out keeps its member initializer, so secret stays false. The text is passed as
  // std::string because the held type must match the member; a bare "a" would be held as a const
  // char*.
  Settings made = ObjectExtensions::ToObject<Settings>({{"volume", 7}, {"name", std::string("a")}});
  EXPECT_EQ(made.volume, 7);
  EXPECT_EQ(made.name, "a");
  EXPECT_FALSE(made.secret);

  made.secret = true;
  auto publicOnly = ObjectExtensions::AsDictionary(made, ObjectExtensions::Public);
  ASSERT_EQ(publicOnly.size(), 2u);
  EXPECT_EQ(std::any_cast<int>(publicOnly.at("volume")), 7);
  // The flags combine as bits: Public alone gave volume and name, and adding NonPublic brings in
  // secret.
  auto all = ObjectExtensions::AsDictionary(made, ObjectExtensions::Public |
                                                      ObjectExtensions::NonPublic);
  EXPECT_TRUE(std::any_cast<bool>(all.at("secret")));
  EXPECT_TRUE(ObjectExtensions::AsDictionary(Empty{}, ObjectExtensions::Public).empty());
}

TEST(ObjectExtensionsTest, AnUnknownKeyOrAValueOfAnotherTypeFails) {
  EXPECT_THROW(ObjectExtensions::ToObject<Settings>({{"colour", 1}}), std::invalid_argument);
  // Only public properties are set from outside.
  EXPECT_THROW(ObjectExtensions::ToObject<Settings>({{"secret", true}}), std::invalid_argument);
  // The key is known here but its value is no int, so the error is bad_any_cast and not
  // invalid_argument.
  EXPECT_THROW(ObjectExtensions::ToObject<Settings>({{"volume", std::string("x")}}),
               std::bad_any_cast);
}

}  // namespace
