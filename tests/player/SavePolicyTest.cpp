// The record's manager chooses the save by what changed: diamonds, pearls and progress at
// once, everything else with the delayed save, unless the operation asks otherwise.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "RecordTestSupport.h"
#include "player/RecordChanges.h"
#include "player/UserInfoManager.h"

namespace playertest {
namespace {

using Kind = RecordChangeKind;
using When = RecordSave;

// Built by assignment: the change's other fields keep their defaults.
RecordChange PolicyChange(Kind kind, When save, std::vector<E_Currency> currencies) {
  RecordChange change;
  change.kind = kind;
  change.save = save;
  change.currencies = std::move(currencies);
  return change;
}

// One change and whether it must be written at once. Both the test of the bare rule and the test
// of the running manager walk the same table, so the two cannot drift apart.
struct PolicyCase {
  RecordChange change;
  bool atOnce;
};

// A currency change is urgent as soon as one of its currencies is, so Gold with Pearl saves at
// once while Gold alone waits. An explicit save choice beats the kind in both directions: quests
// with atOnce are written now, and Dia with later waits.
const PolicyCase kPolicy[] = {
    {PolicyChange(Kind::currency, When::byKind, {E_Currency::Dia}), true},
    {PolicyChange(Kind::currency, When::byKind, {E_Currency::Pearl}), true},
    {PolicyChange(Kind::currency, When::byKind, {E_Currency::Gold, E_Currency::Pearl}), true},
    {PolicyChange(Kind::currency, When::byKind, {E_Currency::Gold}), false},
    {PolicyChange(Kind::currency, When::byKind, {E_Currency::Exp}), false},
    {PolicyChange(Kind::currency, When::byKind, {}), false},
    {PolicyChange(Kind::progress, When::byKind, {}), true},
    {PolicyChange(Kind::progress, When::later, {}), false},
    {PolicyChange(Kind::inventory, When::byKind, {}), false},
    {PolicyChange(Kind::troop, When::byKind, {}), false},
    {PolicyChange(Kind::profile, When::byKind, {}), false},
    {PolicyChange(Kind::quests, When::byKind, {}), false},
    {PolicyChange(Kind::mail, When::byKind, {}), false},
    {PolicyChange(Kind::quests, When::atOnce, {}), true},
    {PolicyChange(Kind::currency, When::later, {E_Currency::Dia}), false},
};

// Asks the static rule directly, with no manager or file involved.
TEST(SavePolicyRuleTest, DiamondsPearlsAndProgressAtOnceTheRestLater) {
  for (const PolicyCase& c : kPolicy)
    EXPECT_EQ(UserInfoManager::SavesAtOnce({c.change}), c.atOnce)
        << static_cast<int>(c.change.kind) << "/" << static_cast<int>(c.change.save);
}

class SavePolicyTest : public RecordTest {
 protected:
  // TakeWrite removes the file of the first save, so the first case does not mistake it for a
  // write of its own.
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
    // TakeWrite also deletes the file, so the check after the delay sees only a second write. An
    // urgent change must not be written again there, and a delayed one must appear for the first
    // time.
    EXPECT_EQ(TakeWrite(), c.atOnce);
    StepSeconds(31);
    EXPECT_EQ(TakeWrite(), !c.atOnce);
    // Lets the guard pass again after a delayed write, so that it cannot hold back an urgent
    // change in the next case.
    StepSeconds(6);
  }
}

TEST_F(SavePolicyTest, ABatchOfKindsIsOneWrite) {
  const int before = manager->writeCount;
  {
    // The batch holds its four changes back until the closing brace destroys it, which is why the
    // write count is still unchanged inside the block.
    RecordChanges::Batch batch;
    RecordChanges::CurrencyChanged(E_Currency::Dia);
    RecordChanges::CurrencyChanged(E_Currency::Pearl);
    RecordChanges::Changed(Kind::progress);
    RecordChanges::Changed(Kind::inventory);
    EXPECT_EQ(manager->writeCount, before);
  }
  EXPECT_EQ(manager->writeCount, before + 1);
  // Inventory alone would ask for a delayed save; the wait shows that the one urgent write covered
  // it too.
  StepSeconds(40);
  EXPECT_EQ(manager->writeCount, before + 1);
}

TEST_F(SavePolicyTest, SubscribersHearTheirKindsAfterTheSaveAndMayLeaveWhileTold) {
  std::vector<Kind> heard;
  // Declared before the first callback because that callback captures it by reference; it gets its
  // real id only after the first subscription exists.
  int second = 0;
  int first = RecordChanges::Subscribe({Kind::currency}, [&](const RecordChange& change) {
    heard.push_back(change.kind);
    RecordChanges::Unsubscribe(second);
  });
  second = RecordChanges::Subscribe({Kind::currency, Kind::troop},
                                    [&](const RecordChange& change) { heard.push_back(change.kind); });
  RecordChanges::Changed(Kind::inventory);
  // The first subscriber hears Gold and removes the second while the report is still going out, so
  // the second hears neither this change nor the troop change after it. Inventory matches neither,
  // which leaves one entry.
  RecordChanges::CurrencyChanged(E_Currency::Gold);
  RecordChanges::Changed(Kind::troop);
  RecordChanges::Unsubscribe(first);
  EXPECT_EQ(heard, std::vector<Kind>{Kind::currency});
}

}  // namespace
}  // namespace playertest
