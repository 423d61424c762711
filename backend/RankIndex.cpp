/*
 * Holds the same entries twice: in ranking order, cut into blocks_, and by uid in byUser_. Each
 * change must reach both, because an entry is located in the blocks by comparing it whole, with
 * the score and time that byUser_ remembers. Blocks are kept sorted and non-empty, since BlockFor
 * searches by their last entries. The class takes no lock, so callers must keep changes and reads
 * apart.
 */
#include "backend/RankIndex.h"

#include <algorithm>
#include <utility>

#include "backend/DecimalText.h"

namespace backend {

namespace {

// A block splits in two when it grows past this size.
constexpr std::size_t kMaxBlock = 1024;

}  // namespace

// The uid as last criterion means two users never compare equal, so lower_bound lands on one exact
// position.
bool RankIndex::Before(const Entry& a, const Entry& b) {
  int order = CompareDecimal(a.score, b.score);
  if (order != 0) return order > 0;
  if (a.reached != b.reached) return a.reached < b.reached;
  return a.uid < b.uid;
}

// Blocks start with at most 512 entries, which leaves room before a split. Each uid must come
// once: byUser_ keeps one entry per uid, while the blocks would hold the duplicates too.
void RankIndex::Assign(std::vector<Entry> entries) {
  blocks_.clear();
  byUser_.clear();
  std::sort(entries.begin(), entries.end(), Before);
  for (const Entry& entry : entries) byUser_[entry.uid] = entry;
  for (std::size_t start = 0; start < entries.size(); start += kMaxBlock / 2) {
    std::size_t end = std::min(entries.size(), start + kMaxBlock / 2);
    blocks_.emplace_back(entries.begin() + start, entries.begin() + end);
  }
}

std::size_t RankIndex::BlockFor(const Entry& entry) const {
  // The first block whose last entry does not come before this one.
  std::size_t low = 0, high = blocks_.size();
  while (low < high) {
    std::size_t middle = (low + high) / 2;
    if (Before(blocks_[middle].back(), entry))
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

void RankIndex::Insert(const Entry& entry) {
  if (blocks_.empty()) {
    blocks_.push_back({entry});
    return;
  }
  // An entry behind all others gets the index blocks_.size() and goes into the last block instead.
  std::size_t index = std::min(BlockFor(entry), blocks_.size() - 1);
  std::vector<Entry>& block = blocks_[index];
  block.insert(std::lower_bound(block.begin(), block.end(), entry, Before), entry);
  // At 1025 entries the first 512 stay and 513 move to a new block right after. The insert into
  // blocks_ can invalidate the reference block, so it must not be used afterwards.
  if (block.size() > kMaxBlock) {
    std::vector<Entry> upper(block.begin() + block.size() / 2, block.end());
    block.resize(block.size() / 2);
    blocks_.insert(blocks_.begin() + index + 1, std::move(upper));
  }
}

void RankIndex::Erase(const Entry& entry) {
  std::size_t index = BlockFor(entry);
  if (index >= blocks_.size()) return;
  std::vector<Entry>& block = blocks_[index];
  auto found = std::lower_bound(block.begin(), block.end(), entry, Before);
  if (found == block.end() || found->uid != entry.uid) return;
  block.erase(found);
  if (block.empty()) blocks_.erase(blocks_.begin() + index);
}

void RankIndex::Put(Entry entry) {
  auto found = byUser_.find(entry.uid);
  // The old copy is found by its old score and time, so it has to go before byUser_ is
  // overwritten.
  if (found != byUser_.end()) Erase(found->second);
  Insert(entry);
  byUser_[entry.uid] = std::move(entry);
}

void RankIndex::Remove(const std::string& uid) {
  auto found = byUser_.find(uid);
  if (found == byUser_.end()) return;
  Erase(found->second);
  byUser_.erase(found);
}

std::int64_t RankIndex::Rank(const std::string& uid) const {
  auto found = byUser_.find(uid);
  if (found == byUser_.end()) return 0;
  const Entry& entry = found->second;
  std::size_t index = BlockFor(entry);
  std::int64_t before = 0;
  for (std::size_t i = 0; i < index; ++i) before += static_cast<std::int64_t>(blocks_[i].size());
  const std::vector<Entry>& block = blocks_[index];
  before += std::lower_bound(block.begin(), block.end(), entry, Before) - block.begin();
  // With two blocks of 512 before its own and offset 3 inside it, the rank is 1024 + 3 + 1 = 1028.
  return before + 1;
}

// The pointer lasts until the user is removed or the index is reassigned; Put overwrites the entry
// it points to.
const RankIndex::Entry* RankIndex::Find(const std::string& uid) const {
  auto found = byUser_.find(uid);
  return found == byUser_.end() ? nullptr : &found->second;
}

std::vector<RankIndex::Entry> RankIndex::Top(std::size_t count) const {
  std::vector<Entry> top;
  for (const std::vector<Entry>& block : blocks_) {
    for (const Entry& entry : block) {
      if (top.size() >= count) return top;
      top.push_back(entry);
    }
  }
  return top;
}

}  // namespace backend
