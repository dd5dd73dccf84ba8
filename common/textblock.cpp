/*
 * Opens and closes the blocks TextBlocks cuts texts from; a run larger than a block gets a block
 * of its own size.
 */
#include "common/textblock.h"

#include <QtGlobal>
#include <algorithm>

namespace common {

void TextBlocks::open(qsizetype room) {
  close();
  const qsizetype capacity = std::max(room, blockCharacters_);
  auto [block, data] = QTypedArrayData<char16_t>::allocate(capacity);
  Q_CHECK_PTR(data);
  block->ref_.storeRelaxed(kHeld);
  block_ = block;
  handedOut_ = 0;
  next_ = reinterpret_cast<QChar*>(data);
  end_ = next_ + capacity;
}

void TextBlocks::close() {
  if (!block_) return;
  const int unused = kHeld - handedOut_;
  // The count before the subtraction equals unused only when no handed-out text still holds the
  // block.
  if (block_->ref_.fetchAndSubOrdered(unused) == unused) QTypedArrayData<char16_t>::deallocate(block_);
  block_ = nullptr;
  next_ = end_ = nullptr;
}

}  // namespace common
