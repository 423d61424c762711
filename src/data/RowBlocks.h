#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

namespace Tabrel::QX {

// Makes the rows of one table load in blocks: one allocation for up to kRows rows instead of
// one per row. Each row's pointer shares the ownership of its block, so a row stays valid as
// long as anyone holds it (and keeps its block's other rows in memory with it).
template <class Row>
class RowBlocks {
 public:
  static constexpr std::size_t kRows = 256;

  // A fresh, value-initialised row; left names the rows still to come, this one included, so
  // the last block is no larger than needed.
  std::shared_ptr<Row> Next(std::size_t left) {
    if (used_ == size_) {
      size_ = std::clamp<std::size_t>(left, 1, kRows);
      block_ = std::make_shared<Row[]>(size_);
      used_ = 0;
    }
    return std::shared_ptr<Row>(block_, &block_[used_++]);
  }

 private:
  std::shared_ptr<Row[]> block_;
  std::size_t used_ = 0;
  std::size_t size_ = 0;
};

}  // namespace Tabrel::QX
