#include "engine/TweenPool.h"

#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace engine {
namespace {

// Blocks are whole cache lines; larger tweens than this go to the heap.
constexpr size_t kLine = 64;
constexpr size_t kLargestPooled = 16 * kLine;
constexpr size_t kBlocksPerChunk = 256;

struct FreeBlock {
  FreeBlock* next;
};

// One size of block: its chunks and the blocks free in them.
struct SizeClass {
  std::vector<std::unique_ptr<std::byte[]>> chunks;
  FreeBlock* free = nullptr;
};

struct PoolState {
  std::mutex mutex;  // tweens are made on the loop's thread, but cheap to be safe
  SizeClass classes[kLargestPooled / kLine];
};

PoolState& State() {
  // Never destroyed: tweens owned by statics may be deleted at exit.
  static PoolState* state = new PoolState;
  return *state;
}

size_t ClassOf(size_t size) {
  return (size + kLine - 1) / kLine - 1;
}

void AddChunk(SizeClass& sizeClass, size_t blockSize) {
  auto chunk = std::make_unique<std::byte[]>(blockSize * kBlocksPerChunk);
  // Linked so that blocks are handed out in address order.
  for (size_t i = kBlocksPerChunk; i-- > 0;) {
    auto* block = reinterpret_cast<FreeBlock*>(chunk.get() + i * blockSize);
    block->next = sizeClass.free;
    sizeClass.free = block;
  }
  sizeClass.chunks.push_back(std::move(chunk));
}

}  // namespace

void* TweenPool::Allocate(size_t size) {
  if (size == 0 || size > kLargestPooled) return ::operator new(size);
  PoolState& state = State();
  std::lock_guard lock(state.mutex);
  SizeClass& sizeClass = state.classes[ClassOf(size)];
  if (!sizeClass.free) AddChunk(sizeClass, (ClassOf(size) + 1) * kLine);
  FreeBlock* block = sizeClass.free;
  sizeClass.free = block->next;
  return block;
}

void TweenPool::Free(void* block, size_t size) {
  if (!block) return;
  if (size == 0 || size > kLargestPooled) {
    ::operator delete(block);
    return;
  }
  PoolState& state = State();
  std::lock_guard lock(state.mutex);
  SizeClass& sizeClass = state.classes[ClassOf(size)];
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = sizeClass.free;
  sizeClass.free = freed;
}

}  // namespace engine
