// The record's manager chooses the save by what changed: diamonds, pearls and progress at
// once, everything else with the delayed save, unless the operation asks otherwise.

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "player/RecordChanges.h"
#include "player/UserInfoManager.h"

namespace playertest {
namespace {

using K = RecordChangeKind;
using S = RecordSave;

struct PolicyCase {
  RecordChange change;
  bool atOnce;
};

const PolicyCase kPolicy[] = {
    {{K::currency, S::byKind, {E_Currency::Dia}}, true},
    {{K::currency, S::byKind, {E_Currency::Pearl}}, true},
    {{K::currency, S::byKind, {E_Currency::Gold, E_Currency::Pearl}}, true},
    {{K::currency, S::byKind, {E_Currency::Gold}}, false},
    {{K::currency, S::byKind, {E_Currency::Exp}}, false},
    {{K::currency, S::byKind, {}}, false},
    {{K::progress, S::byKind, {}}, true},
    {{K::progress, S::later, {}}, false},
    {{K::inventory, S::byKind, {}}, false},
    {{K::troop, S::byKind, {}}, false},
    {{K::profile, S::byKind, {}}, false},
    {{K::quests, S::byKind, {}}, false},
    {{K::mail, S::byKind, {}}, false},
    {{K::quests, S::atOnce, {}}, true},
    {{K::currency, S::later, {E_Currency::Dia}}, false},
};

TEST(SavePolicyRuleTest, DiamondsPearlsAndProgressAtOnceTheRestLater) {
  for (const PolicyCase& c : kPolicy)
    EXPECT_EQ(UserInfoManager::SavesAtOnce({c.change}), c.atOnce)
        << static_cast<int>(c.change.kind) << "/" << static_cast<int>(c.change.save);
}

class SavePolicyTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    InitSlot();
    TakeWrite();
    StepSeconds(6);  // past the guard of the first save
  }
};

TEST_F(SavePolicyTest, TheManagerWritesAtOnceOrAfterTheDelay) {
  for (const PolicyCase& c : kPolicy) {
    SCOPED_TRACE(static_cast<int>(c.change.kind));
    RecordChanges::Report(c.change);
    EXPECT_EQ(TakeWrite(), c.atOnce);
    StepSeconds(31);
    EXPECT_EQ(TakeWrite(), !c.atOnce);
    StepSeconds(6);
  }
}

TEST_F(SavePolicyTest, ABatchOfKindsIsOneWrite) {
  const int before = manager->writeCount;
  {
    RecordChanges::Batch batch;
    RecordChanges::CurrencyChanged(E_Currency::Dia);
    RecordChanges::CurrencyChanged(E_Currency::Pearl);
    RecordChanges::Changed(K::progress);
    RecordChanges::Changed(K::inventory);
    EXPECT_EQ(manager->writeCount, before);
  }
  EXPECT_EQ(manager->writeCount, before + 1);
  StepSeconds(40);
  EXPECT_EQ(manager->writeCount, before + 1);
}

TEST_F(SavePolicyTest, SubscribersHearTheirKindsAfterTheSaveAndMayLeaveWhileTold) {
  std::vector<K> heard;
  int second = 0;
  int first = RecordChanges::Subscribe({K::currency}, [&](const RecordChange& change) {
    heard.push_back(change.kind);
    RecordChanges::Unsubscribe(second);
  });
  second = RecordChanges::Subscribe({K::currency, K::troop},
                                    [&](const RecordChange& change) { heard.push_back(change.kind); });
  RecordChanges::Changed(K::inventory);
  RecordChanges::CurrencyChanged(E_Currency::Gold);
  RecordChanges::Changed(K::troop);
  RecordChanges::Unsubscribe(first);
  EXPECT_EQ(heard, std::vector<K>{K::currency});
}

}  // namespace
}  // namespace playertest
