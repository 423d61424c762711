#pragma once

#include <functional>
#include <vector>

#include "player/E_Currency.h"
#include "player/IRecordChanges.h"
#include "player/RecordChange.h"

// Where the parts of the player record report their changes, so that they
// never call up to the manager that owns them. The manager installs itself
// while it lives and chooses the save; with none installed a change is only
// logged. Screens that show the record (top bar, badges, bars) subscribe to
// the kinds they show and hear each change after the manager, in the frame
// it happened. The installed pointer is not owned.
class RecordChanges {
 public:
  using Subscriber = std::function<void(const RecordChange&)>;

  // While one lives, changes are gathered and reported once when the last
  // one ends, one change per kind. For operations that change several parts
  // together (a grant, a sweep's price, rewards and counts) and must reach
  // the disk as one.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  static void Report(const RecordChange& change);
  // A change saved by its kind's policy.
  static void Changed(RecordChangeKind kind);
  // A change the operation needs on disk at once.
  static void ChangedNow(RecordChangeKind kind);
  // A change that rides along with the next delayed save (where play stands).
  static void ChangedLater(RecordChangeKind kind);
  static void CurrencyChanged(E_Currency currency);

  // Null uninstalls.
  static void SetListener(IRecordChanges* listener);
  static IRecordChanges* listener();

  // Returns the id to unsubscribe with. A subscriber may unsubscribe while
  // it is being told.
  static int Subscribe(std::vector<RecordChangeKind> kinds, Subscriber subscriber);
  static void Unsubscribe(int id);

 private:
  static void Deliver(const std::vector<RecordChange>& changes);
};
