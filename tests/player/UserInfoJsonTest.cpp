/*
 * Pins down the text form of a player record and how it is read back. One group of tests compares
 * whole texts, for a new record, a grown one and a stored save, so a change in member order, names
 * or number format shows up at once. The others feed small hand-written texts to
 * UserInfo::FromJsonText() and check defaults, unknown members, nulls, enumeration keys and the
 * errors for unreadable values. NewRecordText() spells out the expected form by hand,
 * independently of the writer, and serves both as expected output and as input.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RecordTestSupport.h"
#include "player/UserInfo.h"

namespace {

using playertest::ReadFixture;

// Joins n copies with commas between them and none at the end, as a JSON array needs; n = 0 gives
// an empty string.
std::string Repeat(const std::string& item, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? "," : "") + item;
  return out;
}

// The text of a new record, member by member in the order of the save form.
std::string NewRecordText() {
  // The minimum date carries no zone letter, which is how an Unspecified date is written.
  const std::string min = "\"0001-01-01T00:00:00\"";
  const std::string zero = "\"AA==\"";
  const std::string destruction = "{\"highStage\":0,\"lastPlayDate\":" + min +
                                  ",\"lastPlayStage\":0,\"todayCount\":0,\"todayInitCount\":0,"
                                  "\"highScoreBytes\":" +
                                  zero + "}";
  // Names that are not set are written as null, not left out.
  std::string user =
      "{\"userID\":0,\"server\":0,\"accountType\":0,\"displayName\":null,\"deviceId\":null,"
      "\"nowLevel\":1,\"userTier\":0,\"lastRewardedTierLevel\":0,\"lastRewardedTierDate\":" +
      min +
      ",\"mileageCount\":0,\"statPointCount\":0,\"destructionUserInfo\":{\"gold\":" + destruction +
      ",\"exp\":" + destruction + ",\"stone\":" + destruction +
      "},\"attributeStoneHighScore\":{},\"lastPlayStage\":0,\"highestStage\":0,"
      "\"sweepAdTodayCount\":0,\"sweepDiaTodayCount\":0,\"lastSweepDate\":" +
      min + ",\"nowTroop\":0,\"openSlotCount\":2,\"serverAccessDate\":" + min +
      ",\"saveDate\":" + min + ",\"lastRaidDate\":" + min +
      ",\"raidTodayCount\":0,\"profileImagePath\":\"char_69_1_s\","
      "\"lastDailyQuestInitDate\":" +
      min + ",\"lastAttendanceDate\":" + min + ",\"attendanceCount\":0,\"version\":null";
  // The big integers come after the other members of the user, in exactly this order and under
  // names ending in Bytes.
  for (const char* big :
       {"totalExp", "nowExp", "goldCount", "diaCount", "pearlCount", "equipmentEnchantStoneCount",
        "redEnchantStoneCount", "blueEnchantStoneCount", "greenEnchantStoneCount", "scrollCount",
        "diceCount"})
    user += std::string(",\"") + big + "Bytes\":" + zero;
  user += "}";
  // The lengths differ on purpose here: four flags, but five end dates.
  std::string advertisement = "{\"isBuffUsed\":[" + Repeat("false", 4) + "],\"buffEndDates\":[" +
                              Repeat(min, 5) + "],\"lastDiaDate\":" + min + ",\"todayDiaCount\":0}";
  const std::string gacha = "{\"level\":1,\"totalExp\":0,\"lastReceiveRewardLevel\":0}";
  std::string store = "{\"isIapPlayer\":false,\"storeBuffs\":[" + Repeat("false", 5) +
                      "],\"dicPurchaseInfo\":{},\"dicReceivedInfo\":{},\"cardGacha\":" + gacha +
                      ",\"weaponGacha\":" + gacha + ",\"horseGacha\":" + gacha +
                      ",\"treasureGacha\":" + gacha + ",\"storeBattlePass\":{}}";
  // An empty stamp box has grade 1, not 0.
  const std::string box = "{\"idx\":0,\"grade\":1,\"value\":0.0,\"isLocked\":false}";
  const std::string row = "{\"boxes\":[" + Repeat(box, 6) + "]}";
  // A tab holds 5 rows of 6 boxes, and the record has five tabs, so 150 boxes are written even
  // when none is filled.
  const std::string tab = "{\"gradeInfo\":[" + Repeat(row, 5) + "]}";
  // A new record stores leader skill levels of 0, although the getter for them answers 1.
  std::string training = "{\"trainings\":[],\"leaderSkillLevels\":[0,0,0,0,0],\"stamps\":[" +
                         Repeat(tab, 5) + "],\"nowStampTab\":0}";
  std::string troops;
  // Four troops, numbered from 0, with eight empty slots each.
  for (int i = 0; i < 4; ++i)
    troops += (i ? "," : "") + std::string("{\"troopIdx\":") + std::to_string(i) +
              ",\"leader\":0,\"slots\":[0,0,0,0,0,0,0,0]}";
  std::string inventory = "{\"troops\":[" + troops +
                          "],\"cards\":[],\"weapons\":[],\"horses\":[],\"treasures\":[],"
                          "\"relationships\":[],\"equipCollections\":[],\"equippedWeapon\":0,"
                          "\"equippedHorse\":0}";
  std::string quest =
      "{\"mainQuest\":null,\"dailyList\":[],\"normalList\":[],\"isTutorialDone\":false}";
  return "{\"user\":" + user + ",\"advertisement\":" + advertisement + ",\"store\":" + store +
         ",\"training\":" + training + ",\"inventory\":" + inventory + ",\"quest\":" + quest + "}";
}

TEST(UserInfoJsonTest, NewRecordIsWrittenInTheSaveForm) {
  // The comparison is on the exact text, so a new member of the record must also be added to
  // NewRecordText() at its place.
  EXPECT_EQ(UserInfo().ToJsonText(), NewRecordText());
}

TEST(UserInfoJsonTest, NewRecordReadBackKeepsNullsZerosAndMinimumDates) {
  UserInfo read = UserInfo::FromJsonText(NewRecordText());
  EXPECT_FALSE(read.user.displayName);
  EXPECT_FALSE(read.user.deviceId);
  EXPECT_FALSE(read.quest.mainQuest);
  EXPECT_TRUE(read.user.goldCount.IsZero());
  // The kind is checked apart from the value because it decides whether a zone letter is written.
  EXPECT_EQ(read.user.saveDate.kind, DateTime::Kind::Unspecified);
  EXPECT_EQ(read.user.saveDate, DateTime::MinValue());
  EXPECT_EQ(read.ToJsonText(), NewRecordText());
}

TEST(UserInfoJsonTest, GrownRecordRoundTripsByteForByte) {
  std::string text = playertest::GrownRecord().ToJsonText();
  UserInfo read = UserInfo::FromJsonText(text);
  // Comparing texts covers every written member; the checks below make sure that the values
  // themselves were read, not merely carried through.
  EXPECT_EQ(read.ToJsonText(), text);
  // -128 is the lowest value that fits in one byte, while the gold count of 10^30 + 12345 is far
  // beyond 64 bits.
  EXPECT_EQ(read.user.nowExp, BigInteger(-128));
  EXPECT_EQ(read.user.goldCount, BigInteger::Pow(BigInteger(10), 30) + BigInteger(12345));
  EXPECT_EQ(read.inventory.cards.size(), 45u);
  EXPECT_EQ(read.user.displayName.value(), "장수 Zhao");
}

TEST(UserInfoJsonTest, BigIntegersAreTwosComplementBase64Companions) {
  struct Case {
    BigInteger value;
    const char* base64;
  };
  // The bytes run from low to high, and the top bit of the last one is the sign. So 128 needs a
  // second byte, 80 00, and 255 is FF 00, since a lone FF is -1. Likewise -129 is 7F FF.
  for (const Case& c : std::initializer_list<Case>{{BigInteger(0), "AA=="},
                                                   {BigInteger(128), "gAA="},
                                                   {BigInteger(-1), "/w=="},
                                                   {BigInteger(-129), "f/8="},
                                                   {BigInteger(255), "/wA="}}) {
    UserInfo record;
    record.user.goldCount = c.value;
    RecordJson::Json json = RecordJson::Json::parse(record.ToJsonText());
    EXPECT_EQ(json["user"]["goldCountBytes"], c.base64) << c.value;
    // The number is written only as its Bytes companion, with no plain member beside it.
    EXPECT_FALSE(json["user"].contains("goldCount"));
    EXPECT_EQ(UserInfo::FromJson(json).user.goldCount, c.value);
  }
}

// A save as the first version of the game wrote it: every member in order,
// dates with and without the zone letter, enumeration keys by name, negative
// and multi-byte big integers.
TEST(UserInfoJsonTest, SaveInTheOriginalFormLoadsWithItsValues) {
  std::string fixture = ReadFixture("original_save.json");
  UserInfo read = UserInfo::FromJsonText(fixture);
  const UserInfo::User& u = read.user;
  EXPECT_EQ(u.server, 2);
  EXPECT_EQ(u.displayName.value(), "관우");
  EXPECT_FALSE(u.deviceId);
  EXPECT_EQ(u.nowLevel, 37);
  EXPECT_EQ(u.userTier, 8);
  // All seven digits of the fraction must survive, the last one standing for 100 nanoseconds.
  EXPECT_EQ(u.lastRewardedTierDate.ToIsoString(), "2024-06-01T15:20:31.1234567Z");
  EXPECT_EQ(u.lastRewardedTierDate.kind, DateTime::Kind::Utc);
  // Without the zone letter the kind is Unspecified, and the text is written back without one.
  EXPECT_EQ(u.lastSweepDate.ToIsoString(), "2023-11-05T08:30:00");
  EXPECT_EQ(u.lastSweepDate.kind, DateTime::Kind::Unspecified);
  EXPECT_EQ(u.serverAccessDate, DateTime::MinValue());
  EXPECT_EQ(u.saveDate, DateTime::Utc(2024, 6, 2, 9, 59, 58).AddSeconds(0.5));
  EXPECT_EQ(u.goldCount, BigInteger(1234567890123LL));
  EXPECT_EQ(u.diaCount, BigInteger(-5));
  EXPECT_EQ(u.pearlCount, BigInteger(128));
  // This is 2^96 - 1, twelve bytes of FF that need a zero byte after them to stay positive.
  EXPECT_EQ(u.scrollCount, BigInteger::Parse("79228162514264337593543950335"));
  EXPECT_EQ(u.nowExp, BigInteger(-1));
  EXPECT_EQ(u.destructionUserInfo.size(), 3u);
  EXPECT_EQ(u.destructionUserInfo.Find(E_Destruction::exp)->highStage, 12);
  EXPECT_EQ(u.destructionUserInfo.Find(E_Destruction::stone)->highScore, BigInteger(300));
  ASSERT_EQ(u.attributeStoneHighScore.size(), 2u);
  EXPECT_EQ(u.attributeStoneHighScore.begin()->first, E_Attribute::blue);
  EXPECT_EQ(*u.attributeStoneHighScore.Find(E_Attribute::red), 41);
  EXPECT_EQ(read.advertisement.buffEndDates[1].ToIsoString(), "2024-06-02T10:30:00Z");
  EXPECT_TRUE(read.store.storeBuffs[1]);
  EXPECT_EQ(read.store.dicPurchaseInfo.Find(7)->totalPurchaseCount, 2);
  EXPECT_TRUE(read.store.dicReceivedInfo.Find(101)->isFreeReceived);
  EXPECT_TRUE(read.store.IsPurchasedBattlePass(201));
  EXPECT_EQ(read.training.trainings[0].level, 14);
  EXPECT_FLOAT_EQ(read.training.stamps[0].gradeInfo[0].boxes[0].value, 0.035f);
  ASSERT_EQ(read.inventory.cards.size(), 2u);
  EXPECT_EQ(read.inventory.cards[0].count, 3);
  EXPECT_EQ(read.inventory.cards[1].stamps[2].idx, 7);
  EXPECT_EQ(read.quest.mainQuest->idx, 4);
  // And the reverse: written here, it is the same text, member for member.
  EXPECT_EQ(read.ToJsonText(), RecordJson::Json::parse(fixture).dump());
}

TEST(UserInfoJsonTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  UserInfo read = UserInfo::FromJsonText(
      R"({"user":{"nowLevel":5,"futureMember":{"x":1},"destructionUserInfo":{"gold":{"highStage":7}}},)"
      R"("inventory":{"cards":[{"idx":3,"level":1,"stamps":[{"idx":1},{"idx":2},{"idx":3}]}]},)"
      R"("somethingNew":[1,2,3]})");
  EXPECT_EQ(read.user.nowLevel, 5);
  EXPECT_EQ(read.user.profileImagePath.value(), "char_69_1_s");
  EXPECT_TRUE(read.user.attributeStoneHighScore.empty());
  // The text names only gold, yet exp and stone are still there: entries that are read update the
  // default map and do not replace it.
  ASSERT_EQ(read.user.destructionUserInfo.size(), 3u);
  auto it = read.user.destructionUserInfo.begin();
  EXPECT_EQ(it->first, E_Destruction::gold);
  EXPECT_EQ(it->second.highStage, 7);
  EXPECT_EQ((++it)->first, E_Destruction::exp);
  EXPECT_EQ((++it)->first, E_Destruction::stone);
  // An array takes the text's length; the manager's repair widens it.
  EXPECT_EQ(read.inventory.cards[0].stamps.size(), 3u);
  // A list that is absent keeps its default of four troops, unlike one given as null, which reads
  // as empty.
  EXPECT_EQ(read.inventory.troops.size(), 4u);
  EXPECT_EQ(read.store.cardGacha.level, 1);
}

TEST(UserInfoJsonTest, UnreadableTextsNameWhatIsWrong) {
  struct Case {
    const char* text;
    // A part the message must contain, usually the path of the member at fault, with list
    // positions in brackets.
    const char* names;
  };
  // Numbers are refused, not bent to fit: 1.5 is not cut to 1, and 4294967296, which is 2^32,
  // would turn into 0 if only its low 32 bits were kept. A null is refused for a date or a big
  // integer, though displayName may be null.
  for (const Case& c : std::initializer_list<Case>{
           {"not json at all", "not JSON"},
           {"", "not JSON"},
           {"[1,2]", "expected an object"},
           {R"({"user":5})", "user"},
           {R"({"user":null})", "user"},
           {R"({"user":{"goldCountBytes":null}})", "user.goldCountBytes"},
           {R"({"user":{"goldCountBytes":"%%%"}})", "user.goldCountBytes"},
           {R"({"user":{"goldCountBytes":17}})", "user.goldCountBytes"},
           {R"({"user":{"nowLevel":"ten"}})", "user.nowLevel"},
           {R"({"user":{"nowLevel":1.5}})", "user.nowLevel"},
           {R"({"user":{"nowLevel":4294967296}})", "user.nowLevel"},
           {R"({"user":{"saveDate":"yesterday"}})", "user.saveDate"},
           {R"({"user":{"saveDate":null}})", "user.saveDate"},
           {R"({"user":{"displayName":12}})", "user.displayName"},
           {R"({"user":{"attributeStoneHighScore":{"purple":3}}})",
            "attributeStoneHighScore.purple"},
           {R"({"user":{"destructionUserInfo":{"gold":{"highScoreBytes":"A"}}}})",
            "destructionUserInfo.gold.highScoreBytes"},
           {R"({"store":{"dicPurchaseInfo":{"seven":{}}}})", "store.dicPurchaseInfo.seven"},
           {R"({"store":{"storeBuffs":"yes"}})", "store.storeBuffs"},
           {R"({"inventory":{"cards":[{"idx":1},7]}})", "inventory.cards[1]"},
           {R"({"training":{"stamps":[{"gradeInfo":[{"boxes":[{"value":"x"}]}]}]}})",
            "training.stamps[0].gradeInfo[0].boxes[0].value"},
       }) {
    try {
      UserInfo::FromJsonText(c.text);
      // Without this line a text that is read without an exception would let the case pass.
      ADD_FAILURE() << "read without error: " << c.text;
    } catch (const RecordFormatError& e) {
      // Only the path is looked for, so the rest of the wording is free to change.
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos)
          << c.text << " -> " << e.what();
    }
  }
}

TEST(UserInfoJsonTest, EnumerationKeysByNameOrNumber) {
  // Names match whatever their case, so "Green" is green. Digits are taken as the enumeration's
  // number: "1" is red, and "2" in the other map is exp. The 7 has no name but is still kept.
  UserInfo read =
      UserInfo::FromJsonText(R"({"user":{"attributeStoneHighScore":{"Green":4,"1":9,"7":2},)"
                             R"("destructionUserInfo":{"2":{"highStage":5}}}})");
  EXPECT_EQ(*read.user.attributeStoneHighScore.Find(E_Attribute::green), 4);
  EXPECT_EQ(*read.user.attributeStoneHighScore.Find(E_Attribute::red), 9);
  EXPECT_EQ(read.user.destructionUserInfo.Find(E_Destruction::exp)->highStage, 5);
  // Written back by name; a value without a name keeps its number.
  std::string text = read.ToJsonText();
  EXPECT_NE(text.find(R"("attributeStoneHighScore":{"green":4,"red":9,"7":2})"), std::string::npos);
  // The first write puts the keys into their settled form, and a second pass must change nothing.
  EXPECT_EQ(UserInfo::FromJsonText(text).ToJsonText(), text);
}

TEST(UserInfoJsonTest, NullEntriesOfFixedArraysReadAsEmptyBoxes) {
  UserInfo read = UserInfo::FromJsonText(
      R"({"inventory":{"cards":[null,{"idx":4,"level":1,"stamps":[null,{"idx":9},null]}],)"
      R"("troops":null}})");
  // In a list of varying length a null entry is dropped, so one card is left of the two.
  ASSERT_EQ(read.inventory.cards.size(), 1u);
  const CardInfo& card = read.inventory.cards[0];
  // In the stamps a null keeps its place as an empty box, since dropping it would move the stamp
  // with idx 9 from position 1 to 0.
  ASSERT_EQ(card.stamps.size(), 3u);
  EXPECT_EQ(card.stamps[0].idx, 0);
  // The filled-in box has the ordinary defaults, hence grade 1.
  EXPECT_EQ(card.stamps[0].grade, 1);
  EXPECT_EQ(card.stamps[1].idx, 9);
  EXPECT_TRUE(read.inventory.troops.empty());
}

}  // namespace
