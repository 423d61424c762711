/*
 * Passes each reported change to the installed listener first and then to the subscribers of its
 * kind. With no Batch alive Report delivers straight away; otherwise the change waits in one slot
 * per kind until the outermost Batch ends. All of this state is file-wide and has no lock, so
 * reports, batches and subscriptions belong on one thread.
 */
#include "player/RecordChanges.h"

#include <algorithm>
#include <optional>

#include "engine/Log.h"

namespace {

struct Subscription {
  int id = 0;
  std::vector<RecordChangeKind> kinds;
  RecordChanges::Subscriber tell;
};

// Counts on mail being the last enumerator; a kind added after it would index past the slots.
constexpr int kKindCount = static_cast<int>(RecordChangeKind::mail) + 1;

IRecordChanges* installed = nullptr;
int batchDepth = 0;
std::optional<RecordChange> gathered[kKindCount];
std::vector<Subscription> subscriptions;
int lastSubscription = 0;

RecordChange ChangeOf(RecordChangeKind kind, RecordSave save) {
  RecordChange change;
  change.kind = kind;
  change.save = save;
  return change;
}

bool Wants(const Subscription& s, RecordChangeKind kind) {
  return std::find(s.kinds.begin(), s.kinds.end(), kind) != s.kinds.end();
}

bool Subscribed(int id) {
  for (const Subscription& s : subscriptions)
    if (s.id == id) return true;
  return false;
}

}  // namespace

RecordChanges::Batch::Batch() {
  ++batchDepth;
}

RecordChanges::Batch::~Batch() {
  // An inner batch of a nest only lowers the depth; the outermost one delivers.
  if (--batchDepth > 0) return;
  std::vector<RecordChange> changes;
  for (std::optional<RecordChange>& change : gathered) {
    // The slots are emptied before delivery, so a change reported while others are told is not
    // mixed with these. They are read in enum order: mail reported before currency is still
    // delivered after it.
    if (change) changes.push_back(std::move(*change));
    change.reset();
  }
  if (!changes.empty()) Deliver(changes);
}

void RecordChanges::Report(const RecordChange& change) {
  if (batchDepth == 0) return Deliver({change});
  std::optional<RecordChange>& slot = gathered[static_cast<int>(change.kind)];
  if (slot)
    slot->Merge(change);
  else
    slot = change;
}

void RecordChanges::Changed(RecordChangeKind kind) {
  Report(ChangeOf(kind, RecordSave::byKind));
}

void RecordChanges::ChangedNow(RecordChangeKind kind) {
  Report(ChangeOf(kind, RecordSave::atOnce));
}

void RecordChanges::ChangedLater(RecordChangeKind kind) {
  Report(ChangeOf(kind, RecordSave::later));
}

void RecordChanges::CurrencyChanged(E_Currency currency) {
  RecordChange change = ChangeOf(RecordChangeKind::currency, RecordSave::byKind);
  change.currencies.push_back(currency);
  Report(change);
}

void RecordChanges::Deliver(const std::vector<RecordChange>& changes) {
  if (installed)
    installed->OnRecordChanges(changes);
  else
    engine::Log::Warning("Save: no player record is loaded");
  // A copy: a subscriber may subscribe or unsubscribe while it is told.
  std::vector<Subscription> told = subscriptions;
  // The check against the live list skips a subscriber that an earlier one removed in this round;
  // one added meanwhile waits for the next delivery.
  for (const RecordChange& change : changes)
    for (const Subscription& s : told)
      if (Wants(s, change.kind) && Subscribed(s.id)) s.tell(change);
}

void RecordChanges::SetListener(IRecordChanges* listener) {
  installed = listener;
}

IRecordChanges* RecordChanges::listener() {
  return installed;
}

int RecordChanges::Subscribe(std::vector<RecordChangeKind> kinds, Subscriber subscriber) {
  // Ids count up from 1 and are not handed out again, so an old id cannot remove a newer
  // subscription.
  subscriptions.push_back(Subscription{++lastSubscription, std::move(kinds), std::move(subscriber)});
  return lastSubscription;
}

void RecordChanges::Unsubscribe(int id) {
  std::erase_if(subscriptions, [id](const Subscription& s) { return s.id == id; });
}
