#include "screens/meta/MetaSamples.h"
#include "screens/meta/MetaUi.h"
#include "services/RankingInfo.h"

std::vector<MailResult> MetaSamples::Mails(int count) {
  // The texts a system mail would carry, in the player's language.
  const int messages[4] = {125029, 125030, 125031, 125032};
  const int items[4] = {101, 102, 117, 1005};
  const long long counts[4] = {300, 2500000, 20, 1};
  std::vector<MailResult> mails;
  for (int i = 0; i < count; ++i) {
    MailResult mail;
    mail.idx = std::to_string(i + 1);
    mail.item_id = static_cast<E_InventoryItem>(items[i % 4]);
    mail.count = BigInteger(counts[i % 4]);
    mail.message = MetaUi::Text(messages[i % 4]);
    mail.remaining_time = static_cast<float>(3725 + 86400 * (i % 3));
    mails.push_back(mail);
  }
  return mails;
}

std::vector<ChatData> MetaSamples::Chat() {
  return {{"", "", 0, "", "채팅에 연결되었습니다."},
          {"u1", "조자룡", 3, "char_12_1_s", "오늘 보스 같이 잡으실 분?"},
          {"u2", "Sunshine", 0, "char_20_1_s", "gg! 2-17 cleared"},
          {"", "", 1, "", "[공지] 점검이 30분 뒤 시작됩니다."},
          {"u3", "제갈량", 120, "char_5_1_s", "<color=red>태그</color> 는 글자로 보입니다"}};
}

nlohmann::json MetaSamples::RankingReply(int count) {
  nlohmann::json top = nlohmann::json::array();
  const char* names[5] = {"조자룡", "Sunshine", "제갈량", "관운장", "Lu Bu"};
  // Each user's own portrait as the back end stores it: a hero, a leader, the default
  // commander, a face this client has no row for, and none at all.
  const char* faces[5] = {"char_12_1_s", "char_cao_3_s", "char_69_1_s", "char_88_2_s", ""};
  for (int i = 0; i < count; ++i) {
    nlohmann::json entry = {{"userID", "u" + std::to_string(i)},
                            {"rank", i + 1},
                            {"displayName", names[i % 5]},
                            {"profileImagePath", faces[i % 5]},
                            {"stage", 60 - i / 3}};
    UserDataForRanking data;
    data.leaderIdx = i % 3;
    data.tier = 12 - i % 6;
    data.level = 80 - i;
    data.cards = {1205, 304, 0, 1502, 2001, 0, 0, 802};
    data.weapon = 21003;
    data.horse = 31502;
    entry["info"] = RankingInfo::UserDataJson(data);
    top.push_back(entry);
  }
  return nlohmann::json::array({{{"myRanking", 37}, {"topRanklist", top}}});
}

